#pragma once
// The News screen: a paged bulletin about the four federations, the player's own (its champions
// and their ranked contenders, the risers, feuds, fresh talent and injuries) and the three rivals.
// Its class also keeps the rivals' world: it deals the catalogue's characters to them, draws
// their holders and headline items, and ranks the contenders of the player's titles from the
// recent shows. Opened by a title match's setup, it doubles as the contender picker.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/cards/WrestlerBaseCard.h"
#include "data/session/BookingSession.h"
#include "data/session/RivalWorld.h"
#include "data/show/Segment.h"
#include "data/show/ShowList.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "shell/Panel.h"
#include "shell/kit/UISelector.h"

namespace tuvex {

class PlayerController;
class UIFedImage;

class UIActivity : public Panel {
 public:
  using WrestlerList = std::vector<std::shared_ptr<WrestlerBaseCard>>;
  using TitleMatchType = Segment::TitleMatchType;

  // A wrestler's place in a title's single ranking.
  struct Ranking {
    float rank = 0;
    std::shared_ptr<WrestlerBaseCard> wrestler;
  };
  // A team's place in a tag title's ranking; `wrestler3` is none for a pair.
  struct TagTeam {
    float rank = 0;
    std::shared_ptr<WrestlerBaseCard> wrestler1;
    std::shared_ptr<WrestlerBaseCard> wrestler2;
    std::shared_ptr<WrestlerBaseCard> wrestler3;
  };
  // A single ranking: card id to place, in first-seen order.
  using SingleRanking = std::vector<std::pair<int32_t, Ranking>>;

  static constexpr int32_t OWN_PAGES = 16;
  static constexpr int32_t RIVAL_PAGES = 13;
  static constexpr int32_t BEFORE_FIRST_PAGE = 100;
  static constexpr int32_t CONTENDER_ROWS = 7;
  static constexpr int32_t FILLER_LINES = 11;
  static const std::array<std::string_view, 17> injuries;
  // The headline colour of each page.
  static const std::array<platform::Color, OWN_PAGES> colors;
  static const std::array<std::string_view, 6> micheaders;
  static const std::array<std::string_view, 6> micbody;
  static const std::array<std::string_view, 6> skitheaders;
  static const std::array<std::string_view, 6> skitbody;
  // The shop places whose card stops a rival character's walk through its versions.
  static const std::array<std::string_view, 7> SHOP_KEYS;

  UIActivity() = default;
  UIActivity(const UIActivity&) = default;

  static UIActivity* Build(platform::GameObject* parent);

  // ---- the rivals' world (no screen needed) ----
  // Deals the catalogue's characters to the rivals, with no random numbers.
  static void GetData();
  // Builds each rival's pool and draws its holders and headline items.
  static void GenerateOtherFeds();
  // A rival's pool: the versions of its characters up to the first one on sale, then its drafted
  // wrestlers.
  static WrestlerList Pool(int32_t fed);
  static void GenerateCouple(int32_t fed, WrestlerList& notOwned);
  static void GenerateFeud(int32_t fed, WrestlerList& notOwned);
  static void GenerateChampions(int32_t fed, WrestlerList notOwned);
  static void GenerateMic(int32_t fed, const WrestlerList& notOwned);
  static void GenerateSkit(int32_t fed, const WrestlerList& notOwned);
  static void GenerateLeave(int32_t fed);
  // The show list of a slot: the brand being run's own list, or the other brand's stored one.
  static ShowList ShowsOf(int32_t slot);

  // ---- the contender rankings over a show list ----
  // `page` is the News page shown, which decides the contender stipulation card that counts.
  static std::vector<Ranking> GetContenders(const ShowList& shows, int32_t page, int32_t champID,
                                            TitleMatchType titleMatchType, int32_t count);
  static void AddToRanking(const std::vector<int32_t>* team, SingleRanking& wrestlers);
  static void StatusRank(int32_t page, int32_t champID, TitleMatchType titleMatchType, SingleRanking& wrestlers,
                         const Segment& seg, int32_t winner, int32_t loser1, int32_t loser2);
  static void AddToTagRanking(const std::vector<int32_t>* team, std::vector<TagTeam>& tagteams, bool gender,
                              bool couple);
  static void StatusTagRank(int32_t page, const std::vector<int32_t>& champIDs, std::vector<TagTeam>& tagteams,
                            const Segment& seg, const std::vector<int32_t>& winner, const std::vector<int32_t>& loser);
  // The tag ranking of a team title over the last `count` shows, best first.
  static std::vector<TagTeam> TagContenders(const ShowList& shows, int32_t page, TitleMatchType title,
                                            const std::vector<int32_t>& champIDs, int32_t count);
  static int32_t SeedScore(int32_t id);

  // ---- the screen ----
  bool IsWorld() const { return isWorld_; }
  void SetIsWorld(bool value) { isWorld_ = value; }
  int32_t currentPage = BEFORE_FIRST_PAGE;
  std::vector<int32_t> otherColors;
  ShowList myShows;
  bool hasShows = false;

  void SwitchMyFed();
  void SwitchFedOne() { SwitchFed(1); }
  void SwitchFedTwo() { SwitchFed(2); }
  void SwitchFedThree() { SwitchFed(3); }
  void SwitchSchemes(int32_t index);
  void Clean();
  void LoadMyShows();
  void Forward();
  void Backward();
  void Forward(int32_t count);
  bool Page();
  bool PageFed();
  bool ShowChamp();
  bool ShowRise();
  bool ShowFeuds();
  bool ShowFresh();
  bool ShowInjury();
  // The rival pages: Manage, the six title pages and the headlines.
  bool ShowFedSend();
  bool ShowFedChamp();
  bool ShowFedFeud();
  bool ShowFedCouple();
  bool ShowFedLeave();
  bool ShowFedMic();
  bool ShowFedSkit();
  bool ShowFedTrio() { return false; }
  // The wrestlers a rival's title pages list from: its characters (less the shop stock), its
  // drafted cards and its 20 fillers, best ranked first, one card a character.
  static WrestlerList RivalRoster(int32_t slot);
  // The rival's acronym of a slot 1..3 ("" outside).
  static std::string Acronym(int32_t slot);
  // The Manage page's show count: the shows a rival has had time to answer.
  static int32_t ShowCount();
  void ResetSelector();
  void BookWrestler(const std::string& name);
  bool InBooking() const { return selector_.Get() != nullptr; }

  // The screen's objects.
  platform::Ref<platform::UILabel> top, header, description, injured, pages, wnames;
  platform::Ref<platform::UIImage> belt, wrestler1, wrestler2, head1, head2, head3, influence, gradient;
  // The Manage page: the trade buttons, the rival's results and ZEV's training and results.
  platform::Ref<platform::GameObject> buttonSend, buttonResult, buttonRoster;
  platform::Ref<platform::UILabel> listLabel, rosterLabel, resultLabel;
  std::vector<platform::Ref<platform::UILabel>> fedLabels, toGray;
  std::vector<platform::Ref<platform::UIButton>> toDisable;
  // The glow round the results button while a month's Power waits to be claimed.
  std::vector<platform::Ref<platform::UIImage>> newsEdge;
  platform::Ref<platform::GameObject> newsTransform;
  // The left margins of the training label with and without the 50 wrestlers.
  float rosterMargin = 0;
  // The wash of the shown federation's colour scheme behind the page.
  platform::Ref<platform::UIImage> tint;
  platform::Ref<platform::GameObject> wrstlrs, bnrs, heads, contenders, reminder;
  std::array<platform::Ref<platform::UIImage>, 2> bannersOne, bannersTwo;
  std::array<platform::Ref<platform::UILabel>, CONTENDER_ROWS> contenderList;
  std::array<platform::Ref<platform::UIButton>, CONTENDER_ROWS> contenderButton;
  std::array<platform::Ref<UIFedImage>, 4> feds;
  std::array<platform::Ref<platform::UIImage>, 4> fedFrames;
  std::array<platform::Ref<platform::GameObject>, 4> rosters;
  // The rim round each logo, in the scheme of the federation it stands for.
  std::array<platform::Ref<platform::UIImage>, 4> rostersOutline;
  platform::Ref<UIFedImage> background;

  std::string TypeName() const override { return "UIActivity"; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static PlayerController* Player();
  void SwitchFed(int32_t slot);
  void Step(int32_t direction);
  // Takes the contender request a setup screen left, finding its pickers on the screen below.
  void TakeContenderRequest();
  void FillRows(const std::vector<std::string>& texts, const std::vector<std::string>& ids,
                const std::vector<bool>& eligible);
  bool HasActive(const UISelector* picker, int32_t id) const;
  bool ShowTeams(int32_t page, TitleMatchType title, const std::vector<int32_t>& holders);
  int32_t SecondSlot() const;
  // The page body's place: under the holder for a rival's challengers, else low in the box.
  void PlaceDescription(bool rows);
  // Rims each logo in its federation's scheme: the player's own, then the rival slots'.
  void OutlineLogos(int32_t scheme);

  bool isWorld_ = false;
  // The page a contender request asked for, shown once the screen has opened.
  int32_t pendingPage_ = -1;
  platform::Ref<UISelector> selector_, tagselector_, trioselector_;
  static bool emptyCycleLogged_;
};

}  // namespace tuvex
