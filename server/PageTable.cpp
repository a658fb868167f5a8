/*
 * Holds the fixed table of pages the server answers, tying a site and page name to its method,
 * action, expected form, body cap and, for record reads and uploads, the record kind. The form
 * arrays come first and the rows of PAGES refer to them, so one form can serve several pages. Find
 * looks up a single page and All hands out the whole table. Everything is constant with static
 * storage, so the pointers and spans stay valid while the program runs and can be read from
 * several threads without locking.
 */
#include "server/PageTable.h"

#include <array>

namespace tuvex::server {

namespace {

using K = FieldKind;

// Shared by the pages that need no more than the player's id. These read forms use the PLAYER_ID
// kind, whereas the upload forms use UPLOADER_ID, so the same field name can be held to different
// rules.
constexpr FieldSpec PLAYER_ONLY[] = {{"PlayerID", K::PLAYER_ID}};
constexpr FieldSpec PLAYER_DEVICE[] = {{"PlayerID", K::PLAYER_ID}, {"LastDevice", K::DEVICE_ID}};

// The whole main brand, in the order the game sends it.
constexpr FieldSpec FULL_UPLOAD[] = {
    {"PlayerID", K::UPLOADER_ID},
    {"SupportID", K::SUPPORT_ID},
    {"DeviceName", K::LABEL},
    {"DeviceOS", K::LABEL},
    {"Mode", K::INTEGER},
    {"Cash", K::CIPHER},
    {"Tokens", K::CIPHER},
    {"GTokens", K::CIPHER},
    {"Cards", K::LARGE_CIPHER},
    {"Stats", K::LARGE_CIPHER},
    {"CardsCount", K::INTEGER},
    {"Calendar", K::LARGE_CIPHER},
    {"Shows", K::LARGE_CIPHER},
    {"HouseShow", K::LARGE_CIPHER},
    {"Autofill", K::LARGE_CIPHER},
    {"Awards", K::LARGE_CIPHER},
    {"Achievements", K::LARGE_CIPHER},
    {"Fed1RosterCards", K::LARGE_CIPHER},
    {"Fed2RosterCards", K::LARGE_CIPHER},
    {"Fed3RosterCards", K::LARGE_CIPHER},
    {"Fed1DraftCards", K::LARGE_CIPHER},
    {"Fed2DraftCards", K::LARGE_CIPHER},
    {"Fed3DraftCards", K::LARGE_CIPHER},
    {"IsNewDraft", K::INTEGER},
    {"Power", K::INTEGER},
    {"Fed", K::INTEGER},
    {"Com", K::INTEGER},
    {"Year", K::INTEGER},
    {"Month", K::INTEGER},
    {"House", K::INTEGER},
    {"ChampOne", K::INTEGER},
    {"ChampTwo", K::INTEGER},
    {"Champions", K::CIPHER},
    {"AddSegments", K::CIPHER},
    {"AddMerch", K::CIPHER},
    {"AddRoster", K::CIPHER},
    {"Streak", K::CIPHER},
    {"Streaks", K::CIPHER},
    {"StreakDays", K::CIPHER},
    {"ShopTimer", K::CIPHER},
    {"StoreIDs", K::CIPHER},
    {"StorePurchases", K::CIPHER},
    {"Inboxes", K::CIPHER},
    {"InboxesID", K::CIPHER},
    {"LastDevice", K::DEVICE_ID},
    {"XFactorTimer", K::CIPHER},
    {"XFactorIDs", K::CIPHER},
    {"XFactorPurchases", K::CIPHER},
    {"Teams", K::LARGE_CIPHER},
    {"Skins", K::LARGE_CIPHER},
};
// Stops the build when a field is dropped or added by accident; a deliberate change to the form
// has to change this number too.
static_assert(std::size(FULL_UPLOAD) == 50);

// First half of the second brand's upload: the collection and currencies of the main record.
constexpr FieldSpec FIRST_UPLOAD[] = {
    {"PlayerID", K::UPLOADER_ID},
    {"SupportID", K::SUPPORT_ID},
    {"Cash", K::CIPHER},
    {"Tokens", K::CIPHER},
    {"GTokens", K::CIPHER},
    {"Cards", K::LARGE_CIPHER},
    {"Stats", K::LARGE_CIPHER},
    {"CardsCount", K::INTEGER},
    {"Autofill", K::LARGE_CIPHER},
    {"Achievements", K::LARGE_CIPHER},
    {"Fed1RosterCards", K::LARGE_CIPHER},
    {"Fed2RosterCards", K::LARGE_CIPHER},
    {"Fed3RosterCards", K::LARGE_CIPHER},
    {"LastDevice", K::DEVICE_ID},
};

// The second brand's data; the upload of both brands sends it without "SupportID".
constexpr FieldSpec SECOND_UPLOAD[] = {
    {"Calendar", K::LARGE_CIPHER}, {"Shows", K::LARGE_CIPHER},
    {"Awards", K::LARGE_CIPHER},   {"Fed", K::LARGE_CIPHER},
    {"Wait", K::INTEGER},          {"Champions", K::CIPHER},
    {"PlayerID", K::UPLOADER_ID},  {"SupportID", K::SUPPORT_ID, true},
    {"LastDevice", K::DEVICE_ID},
};

// Feeds the same SECOND record as SECOND_UPLOAD but carries only its "Fed" part. "Fed" is a large
// enciphered text here and a plain INTEGER in the main brand's forms: a field's kind belongs to
// its form, not to its name.
constexpr FieldSpec SECOND_WRESTLERS_UPLOAD[] = {
    {"PlayerID", K::UPLOADER_ID}, {"Fed", K::LARGE_CIPHER}, {"LastDevice", K::DEVICE_ID}};
// Its one enciphered value is of the ordinary CIPHER kind, so its page gets by with the small body
// cap.
constexpr FieldSpec SECOND_PURCHASE_UPLOAD[] = {{"PlayerID", K::UPLOADER_ID}, {"Purchase", K::CIPHER}};
constexpr FieldSpec NOOB_OFFER_UPLOAD[] = {{"PlayerID", K::UPLOADER_ID}, {"CData", K::CIPHER}};

// A subset of FULL_UPLOAD with the same kinds: 29 of its 50 fields, leaving out among others the
// calendar, the draft cards, the shop timers and the teams. Both forms go to the MAIN record, so a
// field changed in one needs the same change in the other.
constexpr FieldSpec MANAGER_UPLOAD[] = {
    {"PlayerID", K::UPLOADER_ID},
    {"SupportID", K::SUPPORT_ID},
    {"DeviceName", K::LABEL},
    {"DeviceOS", K::LABEL},
    {"Cash", K::CIPHER},
    {"Tokens", K::CIPHER},
    {"GTokens", K::CIPHER},
    {"Cards", K::LARGE_CIPHER},
    {"Stats", K::LARGE_CIPHER},
    {"CardsCount", K::INTEGER},
    {"Awards", K::LARGE_CIPHER},
    {"Achievements", K::LARGE_CIPHER},
    {"Fed1RosterCards", K::LARGE_CIPHER},
    {"Fed2RosterCards", K::LARGE_CIPHER},
    {"Fed3RosterCards", K::LARGE_CIPHER},
    {"Fed", K::INTEGER},
    {"Com", K::INTEGER},
    {"Year", K::INTEGER},
    {"Month", K::INTEGER},
    {"Champions", K::CIPHER},
    {"AddSegments", K::CIPHER},
    {"AddMerch", K::CIPHER},
    {"AddRoster", K::CIPHER},
    {"Streak", K::CIPHER},
    {"Streaks", K::CIPHER},
    {"StreakDays", K::CIPHER},
    {"Inboxes", K::CIPHER},
    {"InboxesID", K::CIPHER},
    {"LastDevice", K::DEVICE_ID},
};
static_assert(std::size(MANAGER_UPLOAD) == 29);

// MANAGER_UPLOAD's 29 fields plus six: ShopTimer, StoreIDs, StorePurchases and the three XFactor
// fields, which makes the 35 asserted below.
constexpr FieldSpec SHOP_UPLOAD[] = {
    {"PlayerID", K::UPLOADER_ID},
    {"SupportID", K::SUPPORT_ID},
    {"DeviceName", K::LABEL},
    {"DeviceOS", K::LABEL},
    {"Cash", K::CIPHER},
    {"Tokens", K::CIPHER},
    {"GTokens", K::CIPHER},
    {"Cards", K::LARGE_CIPHER},
    {"Stats", K::LARGE_CIPHER},
    {"CardsCount", K::INTEGER},
    {"Awards", K::LARGE_CIPHER},
    {"Achievements", K::LARGE_CIPHER},
    {"Fed1RosterCards", K::LARGE_CIPHER},
    {"Fed2RosterCards", K::LARGE_CIPHER},
    {"Fed3RosterCards", K::LARGE_CIPHER},
    {"Fed", K::INTEGER},
    {"Com", K::INTEGER},
    {"Year", K::INTEGER},
    {"Month", K::INTEGER},
    {"Champions", K::CIPHER},
    {"AddSegments", K::CIPHER},
    {"AddMerch", K::CIPHER},
    {"AddRoster", K::CIPHER},
    {"Streak", K::CIPHER},
    {"Streaks", K::CIPHER},
    {"StreakDays", K::CIPHER},
    {"ShopTimer", K::CIPHER},
    {"StoreIDs", K::CIPHER},
    {"StorePurchases", K::CIPHER},
    {"Inboxes", K::CIPHER},
    {"InboxesID", K::CIPHER},
    {"LastDevice", K::DEVICE_ID},
    {"XFactorTimer", K::CIPHER},
    {"XFactorIDs", K::CIPHER},
    {"XFactorPurchases", K::CIPHER},
};
static_assert(std::size(SHOP_UPLOAD) == 35);

// Timers and id lists kept in a record kind of their own, SEVEN, apart from the main one. No field
// is a LARGE_CIPHER, so the small cap is enough.
constexpr FieldSpec SEVEN_UPLOAD[] = {
    {"PlayerID", K::UPLOADER_ID}, {"SupportID", K::SUPPORT_ID}, {"SevenTimer", K::CIPHER},
    {"SevenIDs", K::CIPHER},      {"AdsTimer", K::CIPHER},      {"AdsIDs", K::CIPHER},
};

// Another partial upload to the MAIN record. "Teams" and "Skins" are LARGE_CIPHER, so its page
// needs the large body cap despite the short list.
constexpr FieldSpec TEAMS_UPLOAD[] = {
    {"PlayerID", K::UPLOADER_ID}, {"SupportID", K::SUPPORT_ID}, {"DeviceName", K::LABEL},     {"DeviceOS", K::LABEL},
    {"Cash", K::CIPHER},          {"Tokens", K::CIPHER},        {"GTokens", K::CIPHER},       {"House", K::INTEGER},
    {"Teams", K::LARGE_CIPHER},   {"Skins", K::LARGE_CIPHER},   {"LastDevice", K::DEVICE_ID},
};

constexpr FieldSpec FINISHER_UPLOAD[] = {
    {"PlayerID", K::UPLOADER_ID}, {"SupportID", K::SUPPORT_ID}, {"Finishers", K::CIPHER}};

// Brings the three draft card lists and "Power" to the MAIN record, fields that MANAGER_UPLOAD and
// SHOP_UPLOAD don't carry.
constexpr FieldSpec FEDS_UPLOAD[] = {
    {"PlayerID", K::UPLOADER_ID},        {"SupportID", K::SUPPORT_ID},        {"Fed1DraftCards", K::LARGE_CIPHER},
    {"Fed2DraftCards", K::LARGE_CIPHER}, {"Fed3DraftCards", K::LARGE_CIPHER}, {"Power", K::INTEGER},
    {"LastDevice", K::DEVICE_ID},
};

// "Tokens", "Cash" and "Cards" are plain integers here, unlike the enciphered fields of the same
// names in the uploads, so a FieldSpec can't be copied between these forms by name.
constexpr FieldSpec TOKEN_EVENT_FORM[] = {
    {"SupportID", K::SUPPORT_ID}, {"Event", K::LABEL},   {"Earning", K::INTEGER}, {"Tokens", K::INTEGER},
    {"Cash", K::INTEGER},         {"Cards", K::INTEGER}, {"Device", K::LABEL},
};

// The form field is called "email" but holds the code to redeem, hence the CODE kind. The name is
// part of what the page receives, so renaming it would break the match with the request.
constexpr FieldSpec REDEEM_FORM[] = {{"email", K::CODE}};

constexpr FieldSpec QUENBY_PROMO_FORM[] = {
    {"PlayerID", K::UPLOADER_ID}, {"SupportID", K::SUPPORT_ID}, {"Promo", K::CIPHER}};

// The form of the GET pages, which take no fields; their rows pair it with a body cap of 0.
constexpr std::span<const FieldSpec> NONE{};

using enum PageAction;
using M = Method;
// The caps follow the form's largest kind: L where a LARGE_CIPHER occurs, S where CIPHER is the
// largest, R for forms without enciphered fields. Adding a LARGE_CIPHER field to a form means
// moving its pages to L as well.
constexpr std::size_t L = PageTable::LARGE_BODY;
constexpr std::size_t S = PageTable::SMALL_BODY;
constexpr std::size_t R = PageTable::READ_BODY;

// Columns are site, name, method, action, form, body cap and record kind; rows that leave out the
// last keep the member's default. Six uploads share MAIN and two share SECOND, so several pages
// can write to one record kind. A name may recur on another site, as player_check.php does, but
// must be unique within its own, since Find returns the first match.
constexpr Page PAGES[] = {
    {Site::TUVEX, "player_check.php", M::POST, CHECK, PLAYER_ONLY, R},
    {Site::TUVEX, "player_get.php", M::POST, GET_MAIN, PLAYER_DEVICE, R},
    {Site::TUVEX, "player_update.php", M::POST, UPDATE, PLAYER_DEVICE, R},
    {Site::TUVEX, "player_second_get.php", M::POST, READ_RECORD, PLAYER_ONLY, R, RecordKind::SECOND},
    {Site::TUVEX, "player_secondpurchase_get.php", M::POST, READ_RECORD, PLAYER_ONLY, R, RecordKind::SECOND_PURCHASE},
    {Site::TUVEX, "player_seven_get.php", M::POST, READ_RECORD, PLAYER_ONLY, R, RecordKind::SEVEN},
    {Site::TUVEX, "player_finisher_get.php", M::POST, READ_RECORD, PLAYER_ONLY, R, RecordKind::FINISHER},
    {Site::TUVEX, "player_nooboffer_get.php", M::POST, READ_RECORD, PLAYER_ONLY, R, RecordKind::NOOB_OFFER},
    {Site::TUVEX, "player_save_latest.php", M::POST, UPLOAD, FULL_UPLOAD, L, RecordKind::MAIN},
    {Site::TUVEX, "player_save_first.php", M::POST, UPLOAD, FIRST_UPLOAD, L, RecordKind::MAIN},
    {Site::TUVEX, "player_save_second.php", M::POST, UPLOAD, SECOND_UPLOAD, L, RecordKind::SECOND},
    {Site::TUVEX, "player_save_second_wrestlers.php", M::POST, UPLOAD, SECOND_WRESTLERS_UPLOAD, L, RecordKind::SECOND},
    {Site::TUVEX, "player_save_secondpurchase.php", M::POST, UPLOAD, SECOND_PURCHASE_UPLOAD, S,
     RecordKind::SECOND_PURCHASE},
    {Site::TUVEX, "player_save_nooboffer.php", M::POST, UPLOAD, NOOB_OFFER_UPLOAD, S, RecordKind::NOOB_OFFER},
    {Site::TUVEX, "player_manager.php", M::POST, UPLOAD, MANAGER_UPLOAD, L, RecordKind::MAIN},
    {Site::TUVEX, "player_shop.php", M::POST, UPLOAD, SHOP_UPLOAD, L, RecordKind::MAIN},
    {Site::TUVEX, "player_seven.php", M::POST, UPLOAD, SEVEN_UPLOAD, S, RecordKind::SEVEN},
    {Site::TUVEX, "player_teams.php", M::POST, UPLOAD, TEAMS_UPLOAD, L, RecordKind::MAIN},
    {Site::TUVEX, "player_finisher.php", M::POST, UPLOAD, FINISHER_UPLOAD, S, RecordKind::FINISHER},
    {Site::TUVEX, "player_feds.php", M::POST, UPLOAD, FEDS_UPLOAD, L, RecordKind::MAIN},
    {Site::TUVEX, "token_event.php", M::POST, TOKEN_EVENT, TOKEN_EVENT_FORM, R},
    {Site::TUVEX, "time_get.php", M::GET, TIME, NONE, 0},
    {Site::TUVEX, "gameversion.php", M::GET, VERSION, NONE, 0},
    {Site::TUVEX, "inbox_new.php", M::GET, INBOX, NONE, 0},
    {Site::TUVEX, "cheat_get.php", M::GET, CHEATS, NONE, 0},
    {Site::TUVEX, "redeem.php", M::POST, REDEEM, REDEEM_FORM, R},
    {Site::PELLOR, "player_check.php", M::POST, PELLOR_CHECK, PLAYER_ONLY, R},
    {Site::PELLOR, "player_get_tuvex.php", M::POST, PELLOR_GET, PLAYER_ONLY, R},
    {Site::QUENBY, "player_80_cards.php", M::POST, QUENBY_CARDS, PLAYER_ONLY, R},
    {Site::QUENBY, "player_promo.php", M::POST, QUENBY_PROMO, QUENBY_PROMO_FORM, S},
};

}  // namespace

// Scans the rows in order and compares both site and name: for PELLOR and "player_check.php" it
// passes the Tuvex row of that name and returns the one with PELLOR_CHECK. The name must match
// exactly, case and ".php" included; an unknown page gives nullptr.
const Page* PageTable::Find(Site site, std::string_view name) {
  for (const Page& page : PAGES) {
    if (page.site == site && page.name == name) return &page;
  }
  return nullptr;
}

// The rows in table order, as a view of the static array, so the caller owns nothing and copies
// nothing.
std::span<const Page> PageTable::All() { return PAGES; }

// The spelling is the path segment of the site's pages ("/Tuvex/"), so it is part of their
// addresses. The switch has no default, which lets the compiler warn when a new Site has no case;
// the return after it covers values outside the enum.
std::string_view PageTable::SiteName(Site site) {
  switch (site) {
    case Site::TUVEX: return "Tuvex";
    case Site::PELLOR: return "Pellor";
    case Site::QUENBY: return "Quenby";
  }
  return "";
}

}  // namespace tuvex::server
