#include "tests/window/sheet_reading.h"

#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace zilmarin::testing {

QString Run(const QString& program, const QStringList& arguments, int* exit_code, QString* errors,
            bool without_display) {
    QProcess process;
    if (without_display) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        process.setProcessEnvironment(environment);
    }
    process.start(program, arguments);
    if (!process.waitForStarted(10000)) {
        *exit_code = -1;
        return {};
    }
    process.waitForFinished(60000);
    *exit_code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    if (errors != nullptr) {
        *errors = QString::fromUtf8(process.readAllStandardError());
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

std::vector<SvgRect> RectsOfSvg(const QByteArray& svg, double* page_height_mm) {
    QXmlStreamReader reader(svg);
    std::vector<SvgRect> rects;
    struct Group {
        QString fill, stroke;
        double scale = 1, dx = 0, dy = 0;
    };
    std::vector<Group> groups{Group{}};
    double units_per_mm = 1;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const auto attributes = reader.attributes();
            if (reader.name() == u"svg") {
                const double width_mm = attributes.value(QLatin1String("width"))
                                            .toString()
                                            .remove(QStringLiteral("mm"))
                                            .toDouble();
                const QStringList box =
                    attributes.value(QLatin1String("viewBox")).toString().split(u' ');
                units_per_mm = box.value(2).toDouble() / width_mm;
                *page_height_mm = box.value(3).toDouble() / units_per_mm / 2;
            } else if (reader.name() == u"g") {
                Group group = groups.back();
                if (attributes.hasAttribute(QLatin1String("fill"))) {
                    group.fill = attributes.value(QLatin1String("fill")).toString();
                }
                if (attributes.hasAttribute(QLatin1String("stroke"))) {
                    group.stroke = attributes.value(QLatin1String("stroke")).toString();
                }
                static const QRegularExpression matrix(
                    QStringLiteral(R"(matrix\(([-\d.e]+),0,0,([-\d.e]+),([-\d.e]+),([-\d.e]+)\))"));
                const auto match =
                    matrix.match(attributes.value(QLatin1String("transform")).toString());
                if (match.hasMatch()) {
                    group.scale = match.captured(1).toDouble();
                    group.dx = match.captured(3).toDouble();
                    group.dy = match.captured(4).toDouble();
                }
                groups.push_back(group);
            } else if (reader.name() == u"rect") {
                const Group& group = groups.back();
                const auto number = [&](const char* name) {
                    return attributes.value(QLatin1String(name)).toDouble();
                };
                const QRectF units(group.dx + group.scale * number("x"),
                                   group.dy + group.scale * number("y"),
                                   group.scale * number("width"), group.scale * number("height"));
                // A rectangle's own paint wins over its group's.
                const auto own = [&](const char* name, const QString& inherited) {
                    return attributes.hasAttribute(QLatin1String(name))
                               ? attributes.value(QLatin1String(name)).toString()
                               : inherited;
                };
                rects.push_back(
                    {QRectF(units.topLeft() / units_per_mm, units.size() / units_per_mm),
                     own("fill", group.fill), own("stroke", group.stroke)});
            }
        } else if (reader.isEndElement() && reader.name() == u"g") {
            groups.pop_back();
        }
    }
    return rects;
}

}  // namespace zilmarin::testing
