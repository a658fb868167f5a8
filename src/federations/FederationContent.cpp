/*
 * Builds the fixed tables of federations, commissioners and game modes, and copies the first two
 * into the content loader. Two local helpers turn plain arguments into FedComItem records, and the
 * table functions return a new vector at each call, so changing a returned one leaves the others
 * alone. Bonus texts and bonus values are separate arguments: a change to one has to be made in
 * the other too.
 */
#include "federations/FederationContent.h"

#include "data/catalogue/DataLoader.h"
#include "shell/kit/FedLogoPainter.h"

namespace tuvex {
namespace {

FedComItem Federation(int index, std::string name, std::string acronym, std::string bonus,
                      std::vector<BonusValue> bonuses) {
  FedComItem item;
  // The plain sprite and layer A share key 0 of the federation's logo; B and C take 1 and 2.
  item.sprite = FedLogoPainter::Key(index, 0);
  item.spriteA = FedLogoPainter::Key(index, 0);
  item.spriteB = FedLogoPainter::Key(index, 1);
  item.spriteC = FedLogoPainter::Key(index, 2);
  item.bonuses = std::move(bonuses);
  item.NameString = std::move(name);
  item.BonusString = std::move(bonus);
  item.Acronym = std::move(acronym);
  return item;
}

// Sets no sprite or acronym, so these keep the defaults of FedComItem.
FedComItem Commissioner(std::string name, std::string bonus, BonusType type, int32_t value) {
  FedComItem item;
  item.bonuses = {BonusValue{type, value}};
  item.NameString = std::move(name);
  item.BonusString = std::move(bonus);
  return item;
}

}  // namespace

// The index given to each entry picks its logo and has to equal its place in the list. The last
// entry has an empty bonus list, so code that reads bonuses can't count on a first element.
std::vector<FedComItem> FederationContent::Federations() {
  return {
      Federation(0, "Corvane Pro Wrestling Union", "CPWU", "Hard-hitting veterans: +1 Skill", {{BonusType::SKILL, 1}}),
      Federation(1, "Saltmarsh Grappling League", "SGLX", "Crowd favourites: +1 Pop", {{BonusType::POP, 1}}),
      Federation(2, "Kestrel Fight Circuit", "KFCT", "Loud talkers: +1 Mic", {{BonusType::MIC, 1}}),
      Federation(3, "Obsidian Ring Federation", "ORFX", "Deep pockets: +$200 a show", {{BonusType::CASH, 200}}),
      Federation(4, "ZEV Development", "ZEV", "Where tomorrow's stars learn the ropes", {}),
  };
}

std::vector<FedComItem> FederationContent::Commissioners() {
  return {
      Commissioner("Marla Quint", "+2 Pop to every wrestler you sign", BonusType::POP, 2),
      Commissioner("Desmond Vayle", "+2 Mic to every wrestler you sign", BonusType::MIC, 2),
      Commissioner("Otto Brask", "+2 Skill to every wrestler you sign", BonusType::SKILL, 2),
      Commissioner("Jun Halloway", "+$300 income from every show", BonusType::CASH, 300),
  };
}

// Labels come out in the order of Commissioners(), so a label's index is also its commissioner's
// index.
std::vector<std::string> FederationContent::CommissionerLabels() {
  std::vector<std::string> labels;
  for (const FedComItem& item : Commissioners())
    labels.push_back("<size=32>" + item.NameString + "</size>\n<size=20>" + item.BonusString + "</size>");
  return labels;
}

// Joins the number on as it is, with no range check: 2 gives "Sounds/Fed2".
std::string FederationContent::SoundKey(int federation) { return "Sounds/Fed" + std::to_string(federation); }

std::vector<std::pair<std::string, std::string>> FederationContent::Modes() {
  return {{"CLASSIC", "Book every week yourself: every segment, every card, every title match."},
          {"PROGRAMME", "Run the season by programmes: storylines carry your shows from week to week."}};
}

// Assigns whole tables, so a second call replaces the entries and doesn't double them.
void FederationContent::Fill(DataLoader& loader) {
  loader.federations = Federations();
  loader.commisioners = Commissioners();
}

}  // namespace tuvex
