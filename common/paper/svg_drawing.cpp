/*
 * Writes drawings in millimetres as one SVG text. SvgOfPages opens the picture, stacks the pages
 * from top to bottom and sends each shape to a Writer, which adds the page's offset to positions
 * but not to widths or heights. Labels and the title pass through Escaped, so that XML's own
 * characters in them do not end an element early. The text is only ever appended to, so the order
 * of shapes in a drawing is the order in which they are painted.
 */
#include "common/paper/svg_drawing.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>

namespace zilmarin::paper {

namespace {
// The three bytes that start at `at`, when they are a code point XML 1.0
// forbids: a surrogate half (which the codec writes as its own three bytes)
// or U+FFFE, U+FFFF. A browser refuses a whole sheet that holds one.
bool ForbiddenThreeBytes(std::string_view text, std::size_t at) {
    // With fewer than three bytes left, the reads below would run past the end of the text.
    if (at + 2 >= text.size()) {
        return false;
    }
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    // Surrogates are ED A0 80 to ED BF BF, while ED 9F BF is U+D7FF and allowed, hence the test on
    // the second byte. U+FFFE and U+FFFF are EF BF BE and EF BF BF.
    return (byte(0) == 0xED && byte(1) >= 0xA0) ||
           (byte(0) == 0xEF && byte(1) == 0xBF && (byte(2) == 0xBE || byte(2) == 0xBF));
}

// The text of an attribute or an element, with XML's own characters escaped
// and the characters XML 1.0 forbids left out.
std::string Escaped(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            default:
                if (ForbiddenThreeBytes(text, at)) {
                    // Together with the loop's own step this passes over all three bytes.
                    at += 2;
                } else if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n') {
                    // Bytes from 0x80 up are kept, so letters of several bytes come through whole;
                    // the cast is needed where char is signed. Below 0x20 only tab and line feed
                    // are kept, so a carriage return is dropped.
                    escaped += c;
                }
        }
    }
    return escaped;
}

std::string ColourText(Colour colour) {
    // Room for the #, six digits and the closing zero; the mask holds the number to six digits.
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(colour.rgb & 0xffffff));
    return text;
}

// Pieces appended one by one: GCC 12 warns falsely of overlapping copies in
// release builds when strings are joined with + here.
void Put(std::string& out, std::initializer_list<std::string_view> pieces) {
    // A piece may view a temporary string made in the call itself. It lives until the call's full
    // expression ends, and is copied here before that.
    for (const std::string_view piece : pieces) {
        out.append(piece);
    }
}

void PutPaint(std::string& out, const Paint& paint) {
    // A missing fill has to be written as none, because SVG fills shapes with black by default.
    const std::string fill = paint.fill ? ColourText(*paint.fill) : std::string("none");
    Put(out, {" fill=\"", fill, "\""});
    if (paint.stroke && paint.stroke_mm > 0) {
        Put(out, {" stroke=\"", ColourText(*paint.stroke), "\" stroke-width=\"",
                  SvgNumber(paint.stroke_mm), "\" stroke-linejoin=\"miter\""});
    } else {
        out.append(" stroke=\"none\"");
    }
}

// The visitor for Shape: std::visit needs an overload for each alternative, so a new shape does
// not compile until it has one here. The output is held by reference, must outlive the writer, and
// can therefore be appended to from const methods.
class Writer {
public:
    Writer(std::string& out, Point offset) : out_(out), offset_(offset) {}

    void operator()(const Box& box) const {
        Put(out_, {"<rect x=\"", X(box.left), "\" y=\"", Y(box.top), "\" width=\"",
                   SvgNumber(box.width), "\" height=\"", SvgNumber(box.height), "\""});
        PutPaint(out_, box.paint);
        out_.append("/>\n");
    }
    void operator()(const Polyline& line) const {
        // A polygon joins its last point to the first by itself; a polyline stays open.
        out_.append(line.closed ? "<polygon points=\"" : "<polyline points=\"");
        for (std::size_t i = 0; i < line.points.size(); ++i) {
            Put(out_, {i > 0 ? " " : "", X(line.points[i].x), ",", Y(line.points[i].y)});
        }
        out_.append("\"");
        PutPaint(out_, line.paint);
        out_.append("/>\n");
    }
    void operator()(const Label& label) const {
        const std::string x = X(label.at.x);
        const std::string y = Y(label.at.y);
        Put(out_, {"<text x=\"", x, "\" y=\"", y, "\" font-family=\"", FamilyOf(label.face),
                   label.face == Typeface::kMono ? ", monospace" : ", sans-serif",
                   "\" font-size=\"", SvgNumber(label.size_mm), "\""});
        // FamilyOf gives the bold face the same family as the plain one, so only this attribute
        // tells them apart.
        if (label.face == Typeface::kSansBold) {
            out_.append(" font-weight=\"bold\"");
        }
        if (label.anchor != Anchor::kStart) {
            out_.append(label.anchor == Anchor::kMiddle ? " text-anchor=\"middle\""
                                                        : " text-anchor=\"end\"");
        }
        if (label.degrees != 0) {
            // The label turns about its own point, with the page's offset already added. A
            // positive angle is clockwise in SVG, as it is in Turned.
            Put(out_, {" transform=\"rotate(", SvgNumber(label.degrees), " ", x, " ", y, ")\""});
        }
        Put(out_, {" fill=\"", ColourText(label.colour), "\" xml:space=\"preserve\">",
                   Escaped(label.text), "</text>\n"});
    }

private:
    std::string X(double x) const { return SvgNumber(x + offset_.x); }
    std::string Y(double y) const { return SvgNumber(y + offset_.y); }

    std::string& out_;
    Point offset_;
};
}  // namespace

// Written by hand rather than with printf: printf's decimal sign follows the
// locale, which the window's toolkit takes from the environment.
std::string SvgNumber(double value) {
    if (!std::isfinite(value)) {
        return "0";
    }
    // Rounding comes before the sign is read, so -0.0004 becomes 0 and not -0.
    const long long thousandths = std::llround(value * 1000);
    // Negated as unsigned, since the lowest long long has no positive counterpart.
    const unsigned long long magnitude = thousandths < 0
                                             ? 0ULL - static_cast<unsigned long long>(thousandths)
                                             : static_cast<unsigned long long>(thousandths);
    std::string text = thousandths < 0 ? "-" : "";
    text.append(std::to_string(magnitude / 1000));
    // The fraction is padded to three digits and then loses its trailing zeros: 3.05 leaves 50,
    // which becomes 050 and then 05. A whole number gets no point.
    if (unsigned long long fraction = magnitude % 1000; fraction != 0) {
        std::string digits = std::to_string(fraction);
        digits.insert(0, 3 - digits.size(), '0');
        digits.erase(digits.find_last_not_of('0') + 1);
        text.append(1, '.').append(digits);
    }
    return text;
}

std::string SvgOfPages(const std::vector<Drawing>& pages, Point page_mm, double top_margin_mm,
                       std::string_view title) {
    const std::string width = SvgNumber(page_mm.x);
    const std::string height = SvgNumber(page_mm.y * static_cast<double>(pages.size()));
    std::string out;
    // The size in mm and the viewBox use the same numbers, so one unit of the drawing is one
    // millimetre.
    Put(out, {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"",
              width, "mm\" height=\"", height, "mm\" viewBox=\"0 0 ", width, " ", height,
              "\">\n<title>", Escaped(title), "</title>\n"});
    for (std::size_t index = 0; index < pages.size(); ++index) {
        const Drawing& page = pages[index];
        // On pages of 210 by 297 mm with a margin of 15, a drawing 150 wide starts 30 mm from the
        // left, and the second page's content starts at 297 + 15 = 312.
        const Point offset{(page_mm.x - page.width_mm) / 2,
                           page_mm.y * static_cast<double>(index) + top_margin_mm};
        out.append("<g class=\"page\">\n");
        const Writer writer(out, offset);
        for (const Shape& shape : page.shapes) {
            std::visit(writer, shape);
        }
        out.append("</g>\n");
    }
    out.append("</svg>\n");
    return out;
}

}  // namespace zilmarin::paper
