#pragma once
// The design report: one US Letter page with every input and result of a
// design in labelled groups with units, the cross-section picture and the
// n-VR chart with the design point marked on the curve of its class. Painted
// with QPainter, so the same page goes to a PDF file and to a printer.

#include <QImage>
#include <QString>
#include <QStringList>
#include <optional>

#include "design/design_record.h"

class QPainter;
class QPagedPaintDevice;
class QRectF;

namespace waterway::report {

// The report's lines, group by group: a title, then "label\tvalue" rows.
struct ReportGroup {
  QString Title;
  QStringList Rows;
};
QList<ReportGroup> ReportGroups(const DesignRecord& record);

// Paints the page onto a device of any resolution; `date` is printed under the title.
void PaintDesignReport(QPainter& painter, const QRectF& page, const DesignRecord& record,
                       const QImage& crossSection, const QString& date);

// The cross-section picture of the channel, drawn at twice the size the windows
// lay it out at; they show it from here.
QImage CrossSectionPicture();

// Writes the one-page report to a PDF file; the problem when it cannot.
std::optional<QString> WriteDesignReportPdf(const DesignRecord& record, const QString& path,
                                            const QImage& crossSection);
// Prints it on a device that is ready to paint (a QPrinter the user set up).
bool PrintDesignReport(const DesignRecord& record, QPagedPaintDevice& device,
                       const QImage& crossSection);

}  // namespace waterway::report
