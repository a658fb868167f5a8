#pragma once
// The content loader: owns the card catalogue for the life of the app (every card kind by id, the
// characters' version lists, the text lists, factions, achievements) and loads it from the
// catalogue files. Start-up, the bundle download and server time build on it.
//
// The state its server exchanges fill (server time, the promo-code list, the sibling cards, the
// inbox, the loading bar) is held here; the exchanges themselves, their request state and the
// start-up screens' labels they write to belong to the online layer (online/StartupSteps), so the
// game data itself never talks to a server.
#include <array>
#include <cstdint>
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
#include "data/cards/SkitBaseCard.h"
#include "data/cards/ThirdData.h"
#include "data/cards/VenueBaseCard.h"
#include "data/cards/WrestlerBaseCard.h"
#include "data/cards/XFactorBaseCard.h"
#include "data/catalogue/Inbox.h"
#include "data/catalogue/OrderedMap.h"
#include "data/show/ProgramStruct.h"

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
  // Run when the wrestlers load: a finisher name that is not ASCII is refused (logged, naming
  // the card, and cleared), since the cloud save's cipher carries ASCII only and the name is a
  // key of the finisher list; returns the ids refused.
  std::vector<int32_t> RefuseNonAsciiFinishers();

  // The wrestler card with the given id, or nullptr.
  const WrestlerBaseCard* FindWrestler(int32_t id) const;
  // The first catalogue card with the id among the flavour, match, mic spot, skit, venue,
  // wrestler and X-factor cards, in that order; nullptr when none has it. Ids from NONAME_ID up
  // are the rival federations' generic wrestlers: a new card each call, named from the news
  // page's name tables for the rival federation it shows (nullptr, logged, while it shows
  // none or the id is past its table).
  std::shared_ptr<BaseCard> GetCard(int32_t id) const;

  // ---- the catalogue download (made by online/StartupSteps) ----
  // The content bundle that holds the catalogue files, and its version file beside it.
  static constexpr std::string_view BUNDLE_NAME = "data";
  static constexpr std::string_view MANIFEST_NAME = "data.manifest";
  // The store key of the last version text accepted.
  static constexpr std::string_view MANIFEST_KEY = "Hash128data";

  // The last catalogue download loaded every required file.
  bool catalogueComplete = false;

  // A manifest text as a version number: an unsigned 32-bit decimal, blanks around it allowed.
  static std::optional<uint32_t> ReadManifest(std::string_view text);
  // The loading bar before each of the thirteen catalogue loads, in load order.
  static const std::array<float, 13>& LoadSteps();
  // Runs catalogue load i of the thirteen, in their fixed order; true when its required files
  // loaded (the catalogue download runs them one a frame).
  bool RunCatalogueLoad(std::size_t i);
  // ---- the inbox (fetched by online/StartupSteps) ----
  // Unread messages: those whose read flag was not set when the inbox was last read from the
  // server, minus those opened since.
  int32_t unreadCount = 0;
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
  // The pop-up texts of a tag team card, and of a blood or faction feud card, earned by booking
  // the right wrestlers together (in a segment or an angle); the card is given with it.
  std::string teamUnlockMessage =
      "TAG TEAM UNLOCKED!\n\nBooking these two side by side has the locker room talking: they are a team now.";
  std::string feudUnlockMessage =
      "FEUD UNLOCKED!\n\nThe bad blood between them boiled over in the ring: the feud is yours to book.";
  // What the help button of an owned X-factor card explains: a match X-factor, and a side one.
  // The pop-up shows them without word wrapping, so each line is kept short enough for its box.
  std::string xfactorMatchMessage =
      "MATCH X-FACTOR\n\nBook it on a match and it can\nswing the whole bout.\nIf it lands, the match rating climbs;\nif it fails, the crowd turns on it.";
  std::string xfactorSideMessage =
      "SIDE X-FACTOR\n\nBook it on one side of a match\nto back those wrestlers.\nIf it lands, that side gains the edge;\nif it fails, it costs them.";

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

  // ---- server time, promo codes, sibling cards (fetched by online/StartupSteps) ----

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
