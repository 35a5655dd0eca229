/*
 * Builds the one-page export windows for coming games from a shared page spec, to which each adds
 * its own labels and style list. Four are plain ExportWindows made by functions, with a callback
 * that passes the choices on to the matching export. The fifth is a class, because its export also
 * reads three spinners, two of which set the range and value of the third.
 */
#include "private/ui/comingexportwindows.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>

#include "private/ui/pageparts.h"
#include "ui/spinbox.h"

namespace zelkor::privatescreens::ui {

namespace {

constexpr const char* kCaption = "Hi !  This is your private feature! ";

ExportPageSpec comingPage(std::string_view table) {
  ExportPageSpec s;
  s.instruction = "Select the league and the range then click EXPORT button!";
  s.table = std::string(table);
  s.nextDays = true;
  return s;
}

// The array length is deduced from the argument, so a style list can grow without a change here;
// the views are copied into strings.
template <size_t N>
std::vector<std::string> items(const std::string_view (&list)[N]) {
  return {std::begin(list), std::end(list)};
}

}  // namespace

ExportWindow* makePirolWindow(Context& ctx, ExportIndexes ix, QWidget* parent, const PirolParams& params) {
  // The callback holds copies of ix and params, since it runs long after this function has
  // returned.
  return new ExportWindow(ctx, kCaption, comingPage(tbl::pirol),
                          [ix, params](Context& c, const ExportChoices& choices, CustomerRows& rows) {
                            pirolExport(c, ix, choices, rows, params);
                          },
                          parent);
}

ExportWindow* makeDwintWindow(Context& ctx, ExportIndexes ix, QWidget* parent) {
  ExportPageSpec s = comingPage(tbl::dwint);
  s.styles = items(kDwintStyles);
  return new ExportWindow(ctx, kCaption, s,
                          [ix](Context& c, const ExportChoices& choices, CustomerRows& rows) {
                            dwintExport(c, ix, choices, rows);
                          },
                          parent);
}

ExportWindow* makeHadrixWindow(Context& ctx, ExportIndexes ix, QWidget* parent) {
  ExportPageSpec s = comingPage(tbl::hadrix);
  s.seasonLabel = "Data range:";
  return new ExportWindow(ctx, kCaption, s,
                          [ix](Context& c, const ExportChoices& choices, CustomerRows& rows) {
                            hadrixExport(c, ix, choices, rows);
                          },
                          parent);
}

ExportWindow* makeGossupWindow(Context& ctx, ExportIndexes ix, QWidget* parent) {
  ExportPageSpec s = comingPage(tbl::gossup);
  s.seasonLabel = "Data range:";
  s.styles = items(kGossupStyles);
  auto* w = new ExportWindow(ctx, kCaption, s,
                             [ix](Context& c, const ExportChoices& choices, CustomerRows& rows) {
                               gossupExport(c, ix, choices, rows);
                             },
                             parent);
  // The style box exists only once the window is built, so the opening choice cannot be part of
  // the spec. The constant is an index into kGossupStyles and depends on that list's order.
  w->screen()->styleBox()->setCurrentIndex(kGossupHomeAway);
  return w;
}

// The callback reads options() at the time of the export, so it sees the current spinner values.
// The spinners are null until the body below has run, so the base must not call it earlier.
FarnelWindow::FarnelWindow(Context& ctx, ExportIndexes ix, QWidget* parent)
    : ExportWindow(ctx, kCaption, comingPage(tbl::farnel),
                   [this, ix](Context& c, const ExportChoices& choices, CustomerRows& rows) {
                     farnelExport(c, ix, choices, options(), rows);
                   },
                   parent) {
  QWidget* page = screen()->page();
  auto* v = static_cast<QBoxLayout*>(page->layout());
  const FarnelOptions start;
  spnlast_ = makeWholeSpinner(page, "spnlast", 3, 15, 1, start.lastGames);
  spndirect_ = makeWholeSpinner(page, "spndirect", 1, 3, 1, start.directGames);
  // The threshold's upper limit follows from the two starting counts: 5 league games and 1 direct
  // game give 2 * 5 + 1 = 11.
  const int highest = FarnelOptions::highest(start.lastGames, start.directGames);
  spnpoints_ = makeWholeSpinner(page, "spnpoints", 0, highest, 1, start.threshold);
  auto row = [&](const char* before, zelkor::ui::SpinBox* spin, const char* after) {
    auto* h = new QHBoxLayout;
    h->addWidget(new QLabel(before, page));
    h->addWidget(spin);
    if (after) h->addWidget(new QLabel(after, page));
    h->addStretch(1);
    return h;
  };
  // Under the coming-days row: Label1, League, Today and next, then ours.
  int at = 3;
  // Each insert pushes the rest of the page down, so the three rows land at 3, 4 and 5, above
  // whatever stood there.
  v->insertLayout(at++, row("Calculate for the last", spnlast_, "league games"));
  v->insertLayout(at++, row("Calculate for the last", spndirect_, "direct games"));
  v->insertLayout(at, row("Export only for total points more than ", spnpoints_, nullptr));

  auto couple = [this](int value) {
    const int l = spnlast_->value(), d = spndirect_->value();
    // The range has to change before the value, or the spinner would clamp it to the old limit.
    // Going from 5 to 10 league games with 1 direct game lifts the limit from 11 to 21; 7/10 of
    // that is over 14, which the old range would cut to 11.
    spnpoints_->setRanges(0, FarnelOptions::highest(l, d));
    spnpoints_->setValue(value);
  };
  // Both handlers read both spinners, as the limit depends on the pair. The threshold spinner has
  // no handler here, so setting it starts no further round, and a typed threshold lasts until
  // either count changes.
  connect(spnlast_, &QSpinBox::valueChanged, this,
          [this, couple] { couple(FarnelOptions::afterLastChange(spnlast_->value(), spndirect_->value())); });
  connect(spndirect_, &QSpinBox::valueChanged, this,
          [this, couple] { couple(FarnelOptions::afterDirectChange(spnlast_->value(), spndirect_->value())); });
}

FarnelOptions FarnelWindow::options() const {
  // The braces fill the fields by position, last games, direct games, threshold; all three are
  // whole numbers, so a swapped pair would still compile.
  return {spnlast_->value(), spndirect_->value(), spnpoints_->value()};
}

}  // namespace zelkor::privatescreens::ui
