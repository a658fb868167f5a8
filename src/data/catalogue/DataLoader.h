#pragma once
// The content loader: owns the card catalogue for the life of the app (every card kind by id, the
// characters' version lists, the text lists, factions, achievements) and loads it from the
// catalogue files. Start-up, the bundle download and server time build on it.
//
// Its server exchanges (server time, the promo-code list, the sibling card list and the data
// poller) are timed routines declared here with the state they fill; the online layer, which
// makes the requests, defines them (online/DataLoaderRequests.cpp), so the game data itself never
// talks to a server.
#include <cstdint>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/cards/Achievement.h"
#include "data/cards/BaseFaction.h"
#include "data/cards/CardFilter.h"
#include "data/cards/FedComItem.h"
#include "data/cards/FlavorBaseCard.h"
#include "data/cards/MatchBaseCard.h"
#include "data/cards/MicSpotBaseCard.h"
#include "data/catalogue/Inbox.h"
#include "data/catalogue/OrderedMap.h"
#include "data/show/ProgramStruct.h"
#include "data/cards/SkitBaseCard.h"
#include "data/cards/ThirdData.h"
#include "data/cards/VenueBaseCard.h"
#include "data/cards/WrestlerBaseCard.h"
#include "data/cards/XFactorBaseCard.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/net/HttpRequest.h"
#include "platform/widgets/UILabel.h"

namespace tuvex {

class DataLoader {
 public:
  // Gives the text of a catalogue file by name ("allwrestlers.xml"), or nothing when it is missing.
  using CatalogueSource = std::function<std::optional<std::string>(std::string_view name)>;

  std::vector<int32_t> exclusive;
  CardMap<FlavorBaseCard> flavors;
  CardMap<MatchBaseCard> matches;
  CardMap<MicSpotBaseCard> micSpots;
  CardMap<SkitBaseCard> skits;
  CardMap<VenueBaseCard> venues;
  CardMap<WrestlerBaseCard> wrestlers;
  std::vector<std::string> nyks;
  OrderedMap<AchievementType, std::shared_ptr<Achievement>> achievements;
  std::vector<BaseFaction> factions;
  std::vector<std::string> factionNames;
  CardMap<XFactorBaseCard> xfactors;
  OrderedMap<int32_t, ThirdData> thirds;
  std::set<int32_t> icons;
  OrderedMap<int32_t, std::vector<int32_t>> gimmicks;
  OrderedMap<int32_t, std::vector<int32_t>> uniqueNames;
  std::vector<FedComItem> federations;
  std::vector<FedComItem> commisioners;
  // Stable names offered when the catalogue has no faction-names file (same XML form).
  std::string factionNamesText;
  // The inbox messages in the server's order; empty until the inbox has been fetched.
  std::vector<Inbox> inbox;

  DataLoader();

  // The game's one content loader.
  static DataLoader& Instance();

  // The free venues: no price, and buying one does not switch on regional heat.
  static bool CheckVenue(int32_t id);

  // Where catalogue texts come from: by default the shipped folder (resource "catalogue/NAME");
  // the content bundle takes over once downloaded. nullptr restores the default.
  static void SetCatalogueSource(CatalogueSource source);
  // The text of catalogue file name, or nothing when it is missing.
  static std::optional<std::string> CatalogueText(std::string_view name);

  // Loads every catalogue file in the order the loads depend on (exclusive ids first, flavours and
  // skits before wrestlers). A file that is missing or fails leaves its collection empty (the
  // flavour files before it stay), an optional one takes its fallback; the rest still load.
  // True when every required file loaded.
  bool LoadCatalogue();

  // Diagnostic for the catalogue's authors: logs the card ids found in more than one of the
  // flavour, match, mic spot, skit, venue and wrestler maps; returns them in the order found.
  std::vector<int32_t> CheckForDuplicateKeys() const;

  // Diagnostic run when the wrestlers load: logs the wrestlers whose finisher name holds "," or
  // ".", the separators of the cloud save's finisher list; returns their ids in map order.
  std::vector<int32_t> CheckFinisherNames() const;

  // The wrestler card with the given id, or nullptr.
  const WrestlerBaseCard* FindWrestler(int32_t id) const;
  // The first catalogue card with the id among the flavour, match, mic spot, skit, venue,
  // wrestler and X-factor cards, in that order; nullptr when none has it. Ids from NONAME_ID up
  // are the rival federations' generic wrestlers: a new card each call, named from the news
  // page's name tables for the rival federation it shows (nullptr, logged, while it shows
  // none or the id is past its table).
  std::shared_ptr<BaseCard> GetCard(int32_t id) const;

  // ---- the catalogue download (LoadXMLs is defined in online/, which talks to the store) ----
  // The content bundle that holds the catalogue files, and its version file beside it.
  static constexpr std::string_view BUNDLE_NAME = "data";
  static constexpr std::string_view MANIFEST_NAME = "data.manifest";
  // The store key of the last version text accepted.
  static constexpr std::string_view MANIFEST_KEY = "Hash128data";

  // The content store's folder address (setting "server.content_url", ending in "Tuvex54/").
  std::string link;
  // The loader's current request: the start-up steps use it one after another.
  std::shared_ptr<platform::HttpRequest> webRequest;
  // The last catalogue download loaded every required file.
  bool catalogueComplete = false;

  // link + the platform folder ("iOS/" everywhere but Android) + name.
  std::string ShortManifestLink(std::string_view name) const;
  // The current request has finished with success and a body that is neither empty nor "null".
  bool IsRequestOK() const;
  // A manifest text as a version number: an unsigned 32-bit decimal, blanks around it allowed.
  static std::optional<uint32_t> ReadManifest(std::string_view text);
  // The loading bar before each of the thirteen catalogue loads, in load order.
  static const std::array<float, 13>& LoadSteps();
  // Asks the content store for the bundle's version until it answers one, obtains the bundle of
  // that version (from the content cache when it is there), drops the other cached versions and
  // loads the catalogue out of it file group by file group, moving the bar from 0.111 to 0.777;
  // ends with the match discount. Failed requests are asked again after 0, 1, 2, 3, 4, then 5 s.
  platform::Routine LoadXMLs();

  // ---- start-up steps (defined in online/) ----
  // True once the platform's game-services sign-in attempt has ended, either way; the account
  // check waits for it.
  bool socialState = false;
  // Asks the platform's game services to sign the player in and sets socialState when the
  // attempt ends.
  void SignIn();

  // ---- the account check and the cloud restore (defined in online/) ----
  // The account check of start-up: waits for the sign-in to end, asks "player_check.php" and
  // then restores the server's copy, claims it for this device, asks the player which copy to
  // keep, or tries the sibling game's transfer; warns when the player is not signed in.
  platform::Routine StartCheck();
  // Downloads the server's copy (six records, each asked again by the start-up retry rule until
  // accepted) and restores each record on its own as it comes: a record is decoded and checked
  // before anything of it is written, then written in one store transaction. A record that
  // breaks its form leaves only its own keys as they were (logged, naming the field) and
  // start-up goes on. The first request has already given the account to this device, so when
  // the main record cannot be restored this device uploads nothing until a later restore of it
  // succeeds or the player keeps the device's copy (KeepLocalData).
  platform::Routine GetLoad();
  // The cap on a restore's record answers: a late-game save is a few hundred KiB, and the store
  // takes values up to 8 MiB.
  static constexpr std::size_t RESTORE_ANSWER_CAP = 8u << 20;
  // Writes the player's support key into the supportKey label.
  void ShowSupportKey();
  // Claims the server's copy for this device ("player_update.php"; the answer is not read).
  platform::Routine GetUpdate();
  // The restore of one record each, all or nothing; "null" (and, but for ParseSave, "") change
  // nothing and succeed. False (logged) when a field breaks its form: nothing was written.
  bool ParseSave(std::string_view text);
  bool ParseSecondPurchaseSave(std::string_view text);
  bool ParseSecondSave(std::string_view text);
  bool ParseSevenSave(std::string_view text);
  bool ParseFinisherSave(std::string_view text);
  // The used flags of the five server-sent promo codes ("CData" of "player_nooboffer_get.php").
  bool ParsePromoFlags(std::string_view text);
  // The data-collision screen's choices: confirmData becomes the chosen side's text and the
  // question whether to proceed with it.
  void SetServerData();
  void SetLocalData();
  // Takes the server copy after a data collision: forgets the local card count, ties the local
  // save to the signed-in account and starts the game afresh, so that the next check restores.
  static void Restore();
  // Keeps the device's copy after a data collision: uploads held back for a restore that could
  // not be made go again, so that the next save ties the local save to the account.
  static void KeepLocalData();
  // The player chooses between the copies on the data-collision screen (shown on top of the
  // loading screen): the server's N cards saved at T against the local ones.
  void ShowDataCollision(int64_t serverCards, int64_t serverSaveTime);
  // The platform's account service as the texts name it: "Google Play" on Android, else
  // "GameCenter".
  static std::string AccountServiceName();
  // 1970-01-01 00:00 plus the seconds, as the en-US short date ("11/14/2023").
  static std::string SaveDate(int64_t seconds);

  // ---- the transfer from the sibling game (defined in online/) ----
  // Asks the sibling game whether it knows the account and, on a device without local progress,
  // downloads and writes its record.
  platform::Routine StartCheckOld();
  // Asks for the sibling record until it comes, a frame apart, then writes it.
  platform::Routine GetLoadOld();
  // Writes the sibling record, all or nothing (as ParseSave), then tells the player to start a
  // new game. "null" changes nothing.
  bool ParseSaveOld(std::string_view text);

  // The data-collision screen, made visible over the loading screen when the player has to
  // choose (may be absent), and the labels the check fills (any may be absent).
  platform::Ref<platform::GameObject> dataCollision;
  platform::Ref<platform::UILabel> collisionLabel;
  platform::Ref<platform::UILabel> serverData;
  platform::Ref<platform::UILabel> localData;
  platform::Ref<platform::UILabel> accountData;
  platform::Ref<platform::UILabel> confirmData;

  // ---- the inbox and the daily streak (defined in online/) ----
  // The daily-streak display, shown at the start of the catalogue step (may be absent).
  platform::Ref<platform::GameObject> stars;
  // Unread messages: those whose read flag was not set when the inbox was last read from the
  // server, minus those opened since.
  int32_t unreadCount = 0;
  // The inbox fetch of start-up, by the retry rule; an answer that is not a JSON array leaves
  // the inbox empty.
  platform::Routine GetInbox();
  // Replaces the inbox with a JSON array of messages, counting the unread ones; false (and
  // nothing changed) for a text that is not an array. A message whose id or gift amounts are not
  // whole numbers, or whose gift cards are not a list of ids, is left out (logged).
  bool ReadInbox(std::string_view text);
  // The messages of a JSON array as ReadInbox reads them; missing for a text that is not one.
  static std::optional<std::vector<Inbox>> ParseInbox(std::string_view text);
  // Makes the messages the inbox and counts those whose read flag is not set.
  void TakeInbox(std::vector<Inbox> messages);
  // Sets unreadCount and the currency bar's badge number.
  void SetUnreadCount(int32_t count);
  // The read flag of a message ("Inbox" + id).
  static std::string InboxKey(int32_t id);

  // ---- small services of the start-up and shell screens ----
  // The first ids of the generated rival-roster names; ids from NONAME_ID up are never catalogue
  // cards.
  static constexpr int32_t NONAME_ID = 1000000;
  static constexpr int32_t FENAME_ID = 1000015;

  // The two permanent cost discounts have been applied to the catalogue now loaded; each load
  // of the matches or venues brings printed prices back and clears its flag.
  bool venueChanged = false;
  bool matchChanged = false;
  // Finisher name to finisher move, filled from finishersText at the end of start-up.
  std::map<std::string, int32_t, std::less<>> finishers;
  // Lines "Name,n" separated by line feeds.
  std::string finishersText;

  // The attack skits of ids 292 to 296 (the same range as CheckFlavorIDs).
  static bool CheckMinMaxIDs(int32_t id);
  // The match cards that have an animation set piece of their own.
  static bool CheckMatch(int32_t id);
  // Whether the game server's version text is newer than the application's: the texts are
  // compared part by part at the dots, the first part that differs decides, and a part that is
  // not a whole number, or that only one side has, decides nothing.
  static bool IsNewerVersion(std::string_view serverVersion, std::string_view appVersion);
  // The match-cost discount: once its promo code is redeemed, every match costs 10 % less
  // (rounded up), applied at most once to each loaded catalogue. The venue-rent discount does the
  // same for venues.
  void UpdateMatchCheats();
  void UpdateVenueCheats();
  // Shows tip `index` of nyks in the message pop-up; nothing for an index outside them.
  void OpenNYK(int32_t index) const;
  // The player's support key as the account check wrote it (a label of the start-up screens).
  platform::Ref<platform::UILabel> supportKey;
  // Starts the game afresh: every content bundle is unloaded and the first scene loaded again,
  // so that the whole start-up runs anew.
  static void Reconnect();
  // Opens the game's page in the platform's store (the store link is a setting).
  static void OpenStore();
  // Copies the support key label's text to the system clipboard.
  void CopyToClipboard() const;
  // Fills finishers from finishersText; a name already present keeps its first number, and a
  // line without a comma and a number is skipped (logged).
  void LoadFinishers();

  // ---- card counts (the collection screen's "Collection: owned/total") ----
  // Picture keys of the show types, one per type: the first federation's and the second brand's.
  std::vector<std::string> showsIcon;
  std::vector<std::string> secondShowIcon;
  // Fills both lists from "shows/showicons" (brand 0 the first federation, 1 the second); a
  // missing or broken file keeps the lists held before. The text form reads one file's text.
  bool LoadShowIcons();
  bool LoadShowIcons(std::string_view text);

  // Every card of the flavour, match, mic spot, skit, venue, wrestler and X-factor maps.
  int32_t CardsCount() const;
  // How many catalogue cards the filter selects. gender narrows the wrestler counts that take
  // it: WRESTLERS_MEN to men, WRESTLERS_LADIES to women, any other value to nobody's exclusion.
  // Wrestlers are judged by their printed alignment, status and weight, but by the style and
  // hardcore flag the player may have changed. Filters without a count of their own give
  // CardsCount.
  int32_t CardTypeCount(CardFilter type, CardFilter gender) const;
  // The show type's picture for the brand being played; empty (logged) for an index without one.
  std::string ShowIcon(int32_t index) const;

  // ---- monthly programmes and the skits that injure ----
  // Two sets of twelve programmes: set 0 serves the show types 0 to 11, set 1 the types 12 to 23.
  std::vector<ProgramStruct> programs;

  // Reads the programme sets from "shows/programs"; a missing or broken file keeps the sets held
  // before. The text form reads one file's text the same way.
  bool LoadPrograms();
  bool LoadPrograms(std::string_view text);
  // The attack skits (ids 292 to 296), which injure the wrestlers they are booked with.
  static bool CheckFlavorIDs(int32_t id);

  // The queries below are about the week being booked and the programme of the current month.
  // No programme applies in the tutorial, in the classic mode, for a rival's show or a house show.
  bool IsSkipProgram() const;
  // The links whose destination is the segment (does not ask IsSkipProgram).
  std::vector<Program::Month> GetProgram(int32_t segment) const;
  // The segment's result feeds a later segment of the programme.
  bool IsProgramContender(int32_t segment) const;
  // The segment (or one slot of it) takes a participant from an earlier segment of the same show.
  bool IsProgramOccupied(int32_t segment) const;
  bool IsProgramOccupied(int32_t segment, int32_t slot) const;
  // The description of the first link the segment feeds; empty when there is none.
  std::string ProgramDescription(int32_t segment) const;
  // The description with the first brand's wording of the programme replaced by the second's.
  std::string ProgramSecondDescription(std::string_view description) const;
  // The programme of the current month's show type, or nullptr (logged) when there is none.
  const Program* CurrentProgram() const;
  // ---- end of the programme section ----

  // ---- server time, promo codes, sibling cards (routines defined in online/) ----
  static constexpr std::string_view CHECK_FOR_DATA = "CheckForData";

  // The server time at its fetch minus the whole real seconds since start-up at that moment, in
  // seconds since 1970-01-01 00:00 UTC. Held in 64 bits, so the game's clocks go on past 2038
  // whatever width the server writes.
  int64_t serverTime = 0;
  // The promo codes the server accepts now (the promo-code screen matches typed codes against
  // them); each successful fetch replaces the whole list.
  std::vector<std::string> dynamic;
  // Card ids the player holds in the second sibling game; empty until fetched.
  std::vector<int32_t> wrestlers80;
  // The loading bar's fill amount, 0 to 1.
  float loadingFill = 0;
  // Start-up got no usable answer from the game server and is asking again; the loading screen
  // says so until an answer gets through.
  bool waitingForServer = false;
  // The game version the server named when it was newer than this one (the update screen shows
  // it); empty otherwise.
  std::string newestVersion;

  // serverTime plus the whole real seconds since start-up: the current time of every timer.
  int64_t ServerTime() const;
  // Takes the server's answer (seconds since 1970, UTC), anchored to the real seconds since
  // start-up at this moment; 0 forgets it again.
  void SetServerTime(int64_t serverSeconds);
  // Whether the server has told its time since start-up.
  bool HasServerTime() const { return serverTime != 0; }
  // Start-up has finished once the loading bar is exactly full.
  bool IsStartupFinished() const { return loadingFill == 1.0f; }
  // Asks "time_get.php" by the start-up retry rule until it answers a whole number, then anchors
  // serverTime to it.
  platform::Routine GetTime();
  // Fetches the promo-code list by the retry rule; a list that does not decipher is logged and
  // leaves the list as it was, so start-up goes on.
  platform::Routine GetCheat();
  // Asks the second sibling game once for the player's cards (nothing without an account).
  platform::Routine Get80Cards();
  // The data poller: refreshes the promo-code list 4 s after it starts and then every 130 s,
  // fetching nothing while the tutorial runs.
  platform::Routine CheckForData();

 private:
  // The thirteen catalogue loads in their fixed order (exclusive ids first, flavours and skits
  // before wrestlers); each is true when its required files loaded.
  using CatalogueLoad = bool (DataLoader::*)();
  static const std::array<CatalogueLoad, 13>& CatalogueLoads();

  bool LoadExclusive();
  bool LoadFlavors();
  bool LoadFlavorFile(std::string_view file, std::string_view cardClass, bool required, bool first);
  bool LoadMatches();
  bool LoadMicSpots();
  bool LoadSkits();
  bool LoadVenues();
  bool LoadWrestlers();
  bool LoadNYK();
  bool LoadAchievements();
  bool LoadFactions();
  bool LoadFactionNames();
  bool LoadXFactors();
  bool LoadThird();
};

}  // namespace tuvex
