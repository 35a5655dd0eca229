#include "ui/tablechart.h"

#include <QCategoryAxis>
#include <QChart>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

#include "platform/failure.h"
#include "platform/text.h"

namespace zelkor::ui {

namespace {

struct NamedChartColour {
  const char* name;
  QColor colour;
};
// As the team buttons of the form chart show them, so a line and its
// button share one colour.
const NamedChartColour kColours[] = {
    {"red", QColor(255, 0, 0)},     {"green", QColor(0, 255, 0)},      {"blue", QColor(0, 0, 255)},
    {"yellow", QColor(255, 255, 0)}, {"white", QColor(255, 255, 255)}, {"magenta", QColor(255, 0, 255)},
    {"cyan", QColor(0, 255, 255)},  {"gray", QColor(192, 192, 192)},   {"darkgreen", QColor(0, 128, 0)},
    {"darkblue", QColor(0, 0, 128)},
};

std::vector<std::string> splitList(std::string_view list) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start <= list.size()) {
    const size_t comma = std::min(list.find(',', start), list.size());
    const std::string_view item = text::trim(list.substr(start, comma - start));
    if (!item.empty()) out.emplace_back(item);
    start = comma + 1;
  }
  return out;
}

// Lines too light to show on the white plot get an outline: a contrast
// with white below 3 to 1.
bool tooLight(const QColor& c) {
  auto channel = [](int v) {
    const double s = v / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  const double l = 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
  return 1.05 / (l + 0.05) < 3;
}

const QColor kOutline(64, 64, 64);
constexpr int kLineWidth = 2;

}  // namespace

std::optional<QColor> chartColour(std::string_view name) {
  const std::string key = text::lower(text::trim(name));
  for (const NamedChartColour& c : kColours)
    if (key == c.name) return c.colour;
  return std::nullopt;
}

TableChart::TableChart(QWidget* parent) : QChartView(parent) {
  auto* c = new QChart();
  c->legend()->hide();
  c->setAnimationOptions(QChart::NoAnimation);
  c->setBackgroundRoundness(0);
  c->setMargins(QMargins(4, 4, 4, 4));
  setChart(c);
  setRenderHint(QPainter::Antialiasing, false);
  values_ = new QValueAxis(this);
  values_->setLabelFormat("%g");
  rowNumbers_ = new QValueAxis(this);
  rowNumbers_->setLabelsVisible(false);
  rowNumbers_->setGridLineVisible(false);
  rowNumbers_->setTickCount(2);
  labels_ = new QCategoryAxis(this);
  labels_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  c->addAxis(values_, Qt::AlignLeft);
  c->addAxis(rowNumbers_, Qt::AlignBottom);
}

// The chart deletes the axes it shows; the one set aside is ours.
TableChart::~TableChart() {
  for (QAbstractAxis* a : {static_cast<QAbstractAxis*>(rowNumbers_), static_cast<QAbstractAxis*>(labels_)})
    if (!chart()->axes().contains(a)) delete a;
}

void TableChart::setDataColumns(std::string_view columns) { columns_ = splitList(columns); }

void TableChart::setLabelColumn(std::string_view column) { labelColumn_ = std::string(text::trim(column)); }

void TableChart::setColours(std::string_view names) {
  std::vector<QColor> colours;
  for (const std::string& n : splitList(names)) {
    const auto c = chartColour(n);
    if (!c) throw Failure(err::InvalidArgument, "The chart has no colour named \"" + n + "\"", {}, "TableChart");
    colours.push_back(*c);
  }
  colours_ = std::move(colours);
}

void TableChart::setScale(double minimum, double maximum) {
  automatic_ = false;
  minimum_ = minimum;
  maximum_ = maximum;
}

void TableChart::draw() {
  QChart* c = chart();
  // Check the columns before the old drawing goes.
  std::vector<Field> fields;
  std::optional<Field> labels;
  if (table_) {
    for (const std::string& name : columns_) {
      const auto f = table_->findField(name);
      if (!f) throw Failure(err::NotFound, "The chart's table has no column \"" + name + "\"", {}, "TableChart");
      fields.push_back(*f);
    }
    if (!labelColumn_.empty()) {
      labels = table_->findField(labelColumn_);
      if (!labels) throw Failure(err::NotFound, "The chart's table has no column \"" + labelColumn_ + "\"", {}, "TableChart");
    }
  }
  drawn_.clear();

  const std::vector<int> rows = table_ ? table_->rows() : std::vector<int>{};
  const int n = int(rows.size());
  // The axes stay the chart's from one drawing to the next; the
  // horizontal one is the row numbers (not shown) or the row labels.
  QAbstractAxis* horizontal = labels ? static_cast<QAbstractAxis*>(labels_) : rowNumbers_;
  QAbstractAxis* other = labels ? static_cast<QAbstractAxis*>(rowNumbers_) : labels_;
  if (c->axes(Qt::Horizontal).contains(other)) {
    // The series follow the axis that takes the other's place.
    c->removeAxis(other);
    c->addAxis(horizontal, Qt::AlignBottom);
    for (QLineSeries* s : series_) s->attachAxis(horizontal);
  }
  rowNumbers_->setRange(1, std::max(2, n));
  if (labels) {
    for (const QString& l : labels_->categoriesLabels()) labels_->remove(l);
    labels_->setRange(1, std::max(2, n));
    // About fifteen labels at most, at every k-th row.
    int step = 1;
    for (int s : {1, 2, 5, 10, 15, 20, 25, 50, 100, 250, 500, 1000})
      if (n / s <= 18) {
        step = s;
        break;
      }
    for (int k = 1; k <= n; ++k)
      if (k == 1 || k % step == 0) labels_->append(QString::fromStdString(table_->text(*labels, rows[size_t(k - 1)])), k);
  }

  double low = 0, high = 0;
  bool any = false;
  size_t used = 0;
  for (size_t i = 0; i < fields.size(); ++i) {
    Line line;
    line.column = QString::fromStdString(columns_[i]);
    line.colour = i < colours_.size() ? colours_[i] : QColor(Qt::black);
    for (int k = 0; k < n; ++k) {
      const double v = table_->num(fields[i], rows[size_t(k)]);
      if (v == 0 && !zerosDrawn_) continue;
      line.points.append(QPointF(k + 1, v));
      low = any ? std::min(low, v) : v;
      high = any ? std::max(high, v) : v;
      any = true;
    }
    line.outlined = tooLight(line.colour);
    auto add = [&](const QColor& colour, int width) {
      // The series of the last drawing are used again: a chart builds a
      // new series' items slowly.
      if (used == series_.size()) {
        auto* s = new QLineSeries();
        c->addSeries(s);
        s->attachAxis(horizontal);
        s->attachAxis(values_);
        series_.push_back(s);
      }
      QLineSeries* s = series_[used++];
      s->replace(line.points);
      QPen pen(colour);
      pen.setWidth(width);
      s->setPen(pen);
      s->setPointsVisible(symbols_);
      s->setVisible(true);
    };
    if (line.outlined) add(kOutline, kLineWidth + 2);
    add(line.colour, kLineWidth);
    drawn_.push_back(std::move(line));
  }

  for (size_t k = used; k < series_.size(); ++k) {
    series_[k]->clear();
    series_[k]->setVisible(false);
  }

  if (automatic_) {
    if (!any) low = 0, high = 1;
    if (low == high) high = low + 1;
    values_->setTickType(QValueAxis::TicksFixed);
    values_->setRange(low, high);
    values_->applyNiceNumbers();
  } else {
    values_->setRange(minimum_, maximum_);
    // Ticks at round values, eight at the most; below 1 too, so that the
    // prices of one match (1.95 to 2.10) get more than one label.
    const double range = maximum_ - minimum_;
    double step = 1;
    if (range > 0) {
      const double least = range / 8;
      const double magnitude = std::pow(10.0, std::floor(std::log10(least)));
      for (double m : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (magnitude * m >= least * (1 - 1e-9)) {
          step = magnitude * m;
          break;
        }
    }
    values_->setTickType(QValueAxis::TicksDynamic);
    values_->setTickAnchor(0);
    values_->setTickInterval(step);
  }
}

double TableChart::axisMinimum() const { return values_->min(); }

double TableChart::axisMaximum() const { return values_->max(); }

QStringList TableChart::rowLabels() const {
  return chart()->axes(Qt::Horizontal).contains(labels_) ? labels_->categoriesLabels() : QStringList{};
}

}  // namespace zelkor::ui
