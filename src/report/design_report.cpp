#include "design_report.h"

#include <QBuffer>
#include <QDate>
#include <QFile>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <cmath>

#include "base/canvas.h"
#include "design/method_range.h"
#include "base/numeric.h"
#include "base/safe_file.h"
#include "channel/permissible_velocity.h"
#include "design/design_figures.h"
#include "charts/chart_labels.h"
#include "charts/vertical_caption.h"
#include "charts/vr_chart.h"
#include "soils/curve_number.h"
#include "soils/soil_erodibility.h"

// The picture is compiled into the static library, which registers it only
// when asked to.
static void RegisterReportPictures() { Q_INIT_RESOURCE(report); }

namespace waterway::report {

QImage CrossSectionPicture() {
  static const bool registered = (RegisterReportPictures(), true);
  (void)registered;
  return QImage(":/report/cross_section.png");
}

namespace {

QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QString TextOf(const DesignRecord& r, std::string_view name) { return Q(r.Text(name)); }

QString ListText(const DesignRecord& r, std::string_view name) {
  const ListChoice* list = r.List(name);
  return list ? Q(list->Text) : QString();
}

// The checked option of a group, as its index; -1 when none is recorded.
int Checked(const DesignRecord& r, const char* name, int count) {
  for (int i = 0; i < count; ++i)
    if (r.Flag(QString("%1(%2)").arg(name).arg(i).toStdString()) == true) return i;
  return -1;
}

QString OrNotGiven(const QString& s) { return s.isEmpty() ? QString("(not given)") : s; }

QString WithUnit(const QString& value, const char* unit) {
  return value.isEmpty() ? QString("(none)") : value + " " + unit;
}

}  // namespace

QList<ReportGroup> ReportGroups(const DesignRecord& r) {
  QList<ReportGroup> groups;

  ReportGroup soil{"Runoff curve number", {}};
  if (r.Soil)
    soil.Rows << "Soil\t" + Q(r.Soil->Name) + " (Illinois soil number " + Q(r.Soil->Number) + ")";
  else
    soil.Rows << "Soil\t(none picked)";
  QString group = TextOf(r, "txtSG_CN(0)");
  if (r.Soil && Q(r.Soil->HydrologicGroup).contains('/'))
    group += Checked(r, "optDCond", 2) == 1 ? ", undrained" : ", drained";
  soil.Rows << "Hydrologic soil group\t" + OrNotGiven(group);
  const int landUse = Checked(r, "optDescription", 6);
  QString use = landUse >= 0 ? Q(kLandUseCaptions[landUse]) : QString();
  if (auto list = EnabledDescriptionCombo(landUse < 0 ? 0 : landUse); list && landUse >= 0)
    use += ", " + ListText(r, QString("cboDescription(%1)").arg(*list).toStdString());
  soil.Rows << "Land use and condition\t" + OrNotGiven(use);
  soil.Rows << "Curve number\t" + OrNotGiven(TextOf(r, "txtSG_CN(1)"));
  groups << soil;

  ReportGroup flow{"Peak flow", {}};
  QString county = TextOf(r, "txtLocation");
  if (r.MapPixel) county += QString(" (map pixel %1, %2)").arg(r.MapPixel->X).arg(r.MapPixel->Y);
  flow.Rows << "County\t" + OrNotGiven(county);
  flow.Rows << "10-year, 24-hour rainfall\t" + WithUnit(TextOf(r, "txtSoil"), "in");
  flow.Rows << "Watershed slope\t" + WithUnit(TextOf(r, "txtPFP(0)"), "%");
  flow.Rows << "Drainage area\t" + WithUnit(TextOf(r, "txtPFP(1)"), "acres");
  flow.Rows << "Curve number used\t" + OrNotGiven(TextOf(r, "txtPFP(2)"));
  flow.Rows << "Hydraulic flow length\t" + WithUnit(TextOf(r, "txtPFP(3)"), "ft");
  flow.Rows << "Time of concentration\t" + WithUnit(TextOf(r, "txtPFP(4)"), "h") +
                   (r.Flag("chkpfp") == true ? "  (given)" : "  (SCS lag equation)");
  flow.Rows << "Peak flow\t" + WithUnit(TextOf(r, "txtPeakFlow"), "cfs");
  groups << flow;

  ReportGroup channel{"Permissible velocity and retardance", {}};
  channel.Rows << "Vegetal cover\t" + OrNotGiven(ListText(r, "cboCover(0)"));
  channel.Rows << "Channel slope\t" + WithUnit(TextOf(r, "txtChS"), "%");
  const int erodibility = Checked(r, "optSoils", 3);
  channel.Rows << "Soil erodibility\t" +
                      OrNotGiven(erodibility >= 0 ? Q(kSoilErodibilities[erodibility]) : QString());
  channel.Rows << "Permissible velocity\t" + WithUnit(TextOf(r, "txtPV"), "ft/s");
  QString how;
  if (r.Flag("optRet(1)") == true)
    how = "grass seeding mixture: " + ListText(r, "cboRetardance(1)") +
          (TextOf(r, "txtRate").isEmpty() ? QString() : ", " + TextOf(r, "txtRate") + " lb per acre");
  else if (r.Flag("optRet(0)") == true)
    how = "vegetal condition: " + ListText(r, "cboTmpRet");
  channel.Rows << "Retardance class\t" + OrNotGiven(TextOf(r, "txtRetardance")) +
                      (how.isEmpty() ? QString() : "  (" + how + ")");
  channel.Rows << "Hydraulic radius\t" +
                      (r.HydraulicRadius ? Q(FormatFixed(*r.HydraulicRadius, 4)) + " ft" : QString("(not solved)"));
  groups << channel;

  ReportGroup size{"Parabolic channel", {}};
  size.Rows << "Top width of the flow, t\t" + WithUnit(TextOf(r, "txtResults(0)"), "ft");
  size.Rows << "Center depth of the flow, d\t" + WithUnit(TextOf(r, "txtResults(1)"), "ft");
  size.Rows << "Top width with 0.3 ft freeboard, T\t" + WithUnit(TextOf(r, "txtResults(2)"), "ft");
  size.Rows << "Center depth with freeboard, D\t" + WithUnit(TextOf(r, "txtResults(3)"), "ft");
  groups << size;

  if (auto check = SectionCheckOf(r)) {
    ReportGroup section{"Section check", {}};
    const auto cfs = [](double q) { return Q(FormatFixed(q, 2)) + " cfs"; };
    section.Rows << "Flow area of the sized section, 2/3 t d\t" + Q(FormatFixed(check->SectionArea, 3)) +
                        QString::fromUtf8(" ft\u00b2");
    section.Rows << "Hydraulic radius of the section\t" + Q(FormatFixed(check->SectionRadius, 3)) + " ft";
    section.Rows << "Capacity at the permissible velocity\t" + cfs(check->CapacityAtPermissibleVelocity) +
                        QString(" (%1 % of the peak flow)").arg(Q(FormatFixed(100 * check->CapacityRatio, 1)));
    section.Rows << "Velocity by Manning's equation\t" +
                        (check->ManningVelocity ? Q(FormatFixed(*check->ManningVelocity, 3)) + " ft/s, " +
                                                      cfs(*check->ManningCapacity)
                                                : Q(kNoManningVelocityText));
    if (check->Consistent) {
      const auto& t = check->Consistent->Texts;
      section.Rows << "Parabola with area Q/V and radius R\tt " + Q(t[0]) + ", d " + Q(t[1]) + ", T " + Q(t[2]) +
                          ", D " + Q(t[3]) + " ft (the wizard's: t " + TextOf(r, "txtResults(0)") + ", d " +
                          TextOf(r, "txtResults(1)") + ", T " + TextOf(r, "txtResults(2)") + ", D " +
                          TextOf(r, "txtResults(3)") + " ft)";
    } else {
      section.Rows << "Parabola with area Q/V and radius R\t" + Q(kNoConsistentSectionText);
    }
    section.Rows << Q(kSectionCheckExplanation);
    groups << section;
  }

  const auto notes = MethodRangeNotes(r);
  if (!notes.empty()) {
    ReportGroup range{"Notes on the method's range", {}};
    for (const std::string& note : notes) range.Rows << Q(note);
    groups << range;
  }
  return groups;
}

namespace {

// The chart's canvas on a report page: the picture's 400 x 210 pixels laid
// onto a rectangle of the page.
class PageCanvas : public Canvas {
 public:
  PageCanvas(QPainter& painter, const QRectF& target)
      : Canvas(400, 210), painter_(painter), target_(target), scale_(target.width() / 400) {}

  QPointF Map(CanvasPoint p) const { return target_.topLeft() + QPointF(p.X, p.Y) * scale_; }

 protected:
  void RenderDot(CanvasPoint centre, const CanvasPen& pen, CanvasPoint) override {
    const double w = std::max(1, pen.DrawWidth) * scale_;
    painter_.fillRect(QRectF(Map(centre) - QPointF(w / 2, w / 2), QSizeF(w, w)), Colour(pen.ForeColour));
  }
  void RenderLine(CanvasPoint from, CanvasPoint to, const CanvasPen& pen, CanvasPoint, CanvasPoint) override {
    QPen q(Colour(pen.ForeColour), std::max(1, pen.DrawWidth) * scale_);
    if (pen.Style == DrawStyle::Dotted) q.setStyle(Qt::DotLine);
    painter_.setPen(q);
    painter_.drawLine(Map(from), Map(to));
  }
  void RenderText(CanvasPoint topLeft, std::string_view text, const std::optional<CanvasFont>& font,
                  waterway::Colour colour, CanvasPoint) override {
    painter_.save();
    QFont f("DejaVu Sans");
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(11 * scale_))));
    if (font) {
      f = QFont(Q(font->Face));
      f.setStyleHint(QFont::Serif);
      f.setBold(font->Weight >= 700);
      f.setPixelSize(std::max(1, static_cast<int>(std::lround(font->Height * scale_ * 0.85))));
    }
    painter_.setFont(f);
    painter_.setPen(Colour(colour));
    painter_.translate(Map(topLeft));
    if (font && font->Escapement != 0) painter_.rotate(-font->Escapement / 10.0);
    painter_.drawText(QPointF(0, QFontMetricsF(f).ascent()), Q(text));
    painter_.restore();
  }

 private:
  static QColor Colour(waterway::Colour c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }
  QPainter& painter_;
  QRectF target_;
  double scale_;
};

void PaintChart(QPainter& painter, const QRectF& area, const DesignRecord& record, double unit) {
  painter.save();
  painter.fillRect(area, Qt::white);
  // What the picture would not show (labels beyond its edges) stays off the page.
  // The grid line at n = 0.01 lies a tenth of a pixel below the picture.
  painter.setClipRect(area.adjusted(0, 0, 0, -area.width() / 400));
  PageCanvas canvas(painter, area);
  clsVWriting().VerticalWriting(canvas);
  clsDrawGrid().DrawGridLines(canvas);
  // The class letters and the axis title, as the window lays them over its chart.
  QFont label("DejaVu Sans");
  label.setPixelSize(std::max(1, static_cast<int>(std::lround(11 * area.width() / 400))));
  label.setBold(true);
  painter.setFont(label);
  painter.setPen(QColor(0, 0, 255));
  const double s = area.width() / 400;
  const double ascent = QFontMetricsF(label).ascent();
  for (const ChartClassLabel& letter : kChartClassLabels)
    painter.drawText(area.topLeft() + QPointF(letter.X, letter.Y) * s + QPointF(0, ascent),
                     QString(QChar(letter.Letter)));
  label.setBold(false);
  painter.setFont(label);
  painter.drawText(QRectF(area.left(), area.bottom() - kChartAxisTitleTop * s, area.width(),
                          kChartAxisTitleHeight * s),
                   Qt::AlignHCenter | Qt::AlignBottom,
                   Q(kChartAxisTitleBeforeSquare) + QChar(0x00b2) + Q(kChartAxisTitleAfterSquare));
  if (auto point = DesignPointOf(record)) {
    const CanvasPoint at = canvas.ToPixels(Log10(point->VR), Log10(point->N));
    const QPointF centre = canvas.Map(at);
    if (area.contains(centre)) {
      painter.setPen(QPen(QColor(220, 0, 0), 1.5 * unit));
      painter.setBrush(Qt::NoBrush);
      painter.drawEllipse(centre, 4 * unit, 4 * unit);
      QFont f("DejaVu Sans");
      f.setPixelSize(std::max(1, static_cast<int>(std::lround(8 * unit))));
      painter.setFont(f);
      painter.setPen(QColor(220, 0, 0));
      const QString text = QString("design point: VR %1, n %2 (class %3)")
                               .arg(Q(FormatFixed(point->VR, 2)))
                               .arg(QString::number(point->N, 'f', 4))
                               .arg(QChar('A' + point->ClassIndex));
      // Right of the point, or left of it where the text would leave the chart.
      const double w = QFontMetricsF(f).horizontalAdvance(text);
      QPointF at = centre + QPointF(6 * unit, -6 * unit);
      if (at.x() + w > area.right() - 2 * unit) at.setX(centre.x() - 6 * unit - w);
      const QFontMetricsF fm(f);
      painter.fillRect(QRectF(at.x() - 1 * unit, at.y() - fm.ascent(), w + 2 * unit, fm.height()), Qt::white);
      painter.drawText(at, text);
    }
  }
  painter.restore();
}

}  // namespace

void PaintDesignReport(QPainter& painter, const QRectF& page, const DesignRecord& record,
                       const QImage& crossSection, const QString& date) {
  // One unit is a point (1/72 inch) of the Letter page.
  const double unit = page.width() / 612.0;
  const double margin = 40 * unit;
  double y = page.top() + margin;
  const double left = page.left() + margin, width = page.width() - 2 * margin;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);

  QFont title("DejaVu Sans");
  title.setPixelSize(static_cast<int>(std::lround(17 * unit)));
  title.setBold(true);
  painter.setFont(title);
  painter.setPen(Qt::black);
  painter.drawText(QPointF(left, y + QFontMetricsF(title).ascent()), "Grassed waterway design");
  y += QFontMetricsF(title).height();
  QFont small("DejaVu Sans");
  small.setPixelSize(static_cast<int>(std::lround(9 * unit)));
  painter.setFont(small);
  painter.drawText(QPointF(left, y + QFontMetricsF(small).ascent()),
                   "Parabolic cross-section, SCS curve-number peak flow, Illinois.  " + date);
  y += QFontMetricsF(small).height() + 8 * unit;

  QFont heading("DejaVu Sans");
  heading.setPixelSize(static_cast<int>(std::lround(10.5 * unit)));
  heading.setBold(true);
  QFont body("DejaVu Sans");
  body.setPixelSize(static_cast<int>(std::lround(8.5 * unit)));
  const QFontMetricsF bodyMetrics(body);
  const double labelWidth = 165 * unit;

  // The text column; the cross-section stands at the right of the first groups.
  const double pictureWidth = 150 * unit;
  const QList<ReportGroup> groups = ReportGroups(record);
  for (int g = 0; g < groups.size(); ++g) {
    const ReportGroup& group = groups[g];
    const double columnWidth = g < 2 ? width - pictureWidth - 12 * unit : width;
    painter.setFont(heading);
    painter.setPen(QColor(0, 0, 160));
    painter.drawText(QPointF(left, y + QFontMetricsF(heading).ascent()), group.Title);
    y += QFontMetricsF(heading).height() + 1 * unit;
    painter.setPen(QPen(QColor(0, 0, 160), 0.5 * unit));
    painter.drawLine(QPointF(left, y), QPointF(left + columnWidth, y));
    y += 2 * unit;
    painter.setFont(body);
    painter.setPen(Qt::black);
    for (const QString& row : group.Rows) {
      const int tab = row.indexOf('\t');
      if (tab < 0) {
        const QRectF box(left, y, columnWidth, 60 * unit);
        const QRectF used = painter.boundingRect(box, Qt::TextWordWrap, row);
        painter.drawText(box, Qt::TextWordWrap, row);
        y += used.height();
        continue;
      }
      painter.drawText(QPointF(left, y + bodyMetrics.ascent()), row.left(tab));
      painter.drawText(QRectF(left + labelWidth, y, columnWidth - labelWidth, bodyMetrics.height()),
                       Qt::AlignLeft | Qt::TextSingleLine,
                       bodyMetrics.elidedText(row.mid(tab + 1), Qt::ElideRight, columnWidth - labelWidth));
      y += bodyMetrics.height();
    }
    y += 4 * unit;
    if (g == 0 && !crossSection.isNull()) {
      const QSizeF size = QSizeF(crossSection.size()).scaled(pictureWidth, 200 * unit, Qt::KeepAspectRatio);
      painter.drawImage(QRectF(QPointF(left + width - size.width(), page.top() + margin + 40 * unit), size),
                        crossSection);
    }
  }
  // The chart takes the room left, up to the picture's size in points.
  const double room = page.bottom() - margin - y - 8 * unit;
  const double chartHeight = std::max(120 * unit, std::min(room, 0.9 * width * 210 / 400));
  const double chartWidth = chartHeight * 400 / 210;
  const double chartTop = std::min(y + 8 * unit, page.bottom() - margin - chartHeight);
  PaintChart(painter, QRectF(left + (width - chartWidth) / 2, chartTop, chartWidth, chartHeight), record, unit);
  painter.restore();
}

namespace {

QString Today() { return QDate::currentDate().toString(Qt::ISODate); }

bool Paint(const DesignRecord& record, QPagedPaintDevice& device, const QImage& crossSection) {
  device.setPageSize(QPageSize(QPageSize::Letter));
  device.setPageMargins(QMarginsF(0, 0, 0, 0));
  QPainter painter;
  if (!painter.begin(&device)) return false;
  const QRectF page(0, 0, device.width(), device.height());
  // Letter is 8.5 x 11 inches; the device may leave out unprintable edges.
  PaintDesignReport(painter, page, record, crossSection, Today());
  return painter.end();
}

}  // namespace

std::optional<QString> WriteDesignReportPdf(const DesignRecord& record, const QString& path,
                                            const QImage& crossSection) {
  // Made whole in memory, then written beside the old file and renamed over
  // it: a full disk never leaves a truncated report.
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&pdf);
    writer.setResolution(300);
    writer.setTitle("Grassed waterway design");
    writer.setCreator("Waterway Designer");
    if (!Paint(record, writer, crossSection)) return QString("The report could not be written to \"%1\".").arg(path);
  }
  const QByteArray& bytes = pdf.data();
  if (auto problem = WriteFileReplacing(QFile::encodeName(path).toStdString(),
                                        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))))
    return QString("The report could not be written to \"%1\": %2.").arg(path, QString::fromStdString(*problem));
  return std::nullopt;
}

bool PrintDesignReport(const DesignRecord& record, QPagedPaintDevice& device, const QImage& crossSection) {
  return Paint(record, device, crossSection);
}

}  // namespace waterway::report
