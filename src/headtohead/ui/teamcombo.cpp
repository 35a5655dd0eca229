/*
 * Fills an editable list of teams and works out which team its text stands for. Each item carries
 * a name as text and a code as item data, while `shown_` keeps the team last set from code, item
 * or not. The setters change selection and `shown_` together with signals blocked, so listeners
 * hear nothing; `choice()` then weighs both against the current text.
 */
#include "headtohead/ui/teamcombo.h"

#include <QCollator>

#include <algorithm>

namespace zelkor::headtohead::ui {

TeamCombo::TeamCombo(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  setMaxVisibleItems(25);
  // Typed text is taken as it stands, not completed into an item.
  setCompleter(nullptr);
}

void TeamCombo::setTeams(const std::vector<TeamItem>& teams) {
  QCollator collator;
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  std::vector<QString> names;
  names.reserve(teams.size());
  for (const TeamItem& t : teams) names.push_back(QString::fromStdString(t.name));
  // Positions are sorted instead of names, so each name stays paired with its code; names that
  // differ only in case keep the order given.
  std::vector<size_t> order(teams.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return collator.compare(names[a], names[b]) < 0; });
  blockSignals(true);
  clear();
  for (size_t i : order) addItem(names[i], QString::fromStdString(teams[i].code));
  // The first item added to an empty combo becomes current, which this undoes.
  setCurrentIndex(-1);
  setEditText({});
  blockSignals(false);
  shown_ = {};
}

void TeamCombo::showItem(int position) {
  if (position < 0 || position >= count()) {
    clearTeam();
    return;
  }
  blockSignals(true);
  setCurrentIndex(position);
  blockSignals(false);
  shown_ = {itemText(position).toStdString(), codeAt(position).toStdString()};
}

void TeamCombo::showTeam(const TeamItem& team) {
  blockSignals(true);
  const QString name = QString::fromStdString(team.name);
  int at = -1;
  for (int i = 0; i < count(); ++i)
    if (codeAt(i).toStdString() == team.code) at = i;
  // Selecting an item overwrites the text, so the team's own name is set afterwards; without a
  // matching code the index is -1 and the text stands alone.
  setCurrentIndex(at);
  setEditText(name);
  blockSignals(false);
  shown_ = team;
}

void TeamCombo::clearTeam() {
  blockSignals(true);
  setCurrentIndex(-1);
  setEditText({});
  blockSignals(false);
  shown_ = {};
}

QString TeamCombo::codeAt(int i) const { return itemData(i).toString(); }

TeamChoice TeamCombo::choice() const {
  const std::string text = currentText().trimmed().toStdString();
  // The picked item: its own code, even when another shares its name.
  const int i = currentIndex();
  if (i >= 0 && itemText(i).trimmed().toStdString() == text) return {text, codeAt(i).toStdString()};
  // Covers a shown team that is no item: its index is -1, yet its code holds until the text
  // changes.
  if (!shown_.code.empty() && shown_.name == text) return {text, shown_.code};
  // A typed name that is an item: the first item of that name.
  if (const int typed = findText(QString::fromStdString(text), Qt::MatchExactly); typed >= 0 && !text.empty())
    return {text, codeAt(typed).toStdString()};
  return {text, ""};
}

}  // namespace zelkor::headtohead::ui
