#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/paper/drawing.h"

namespace zilmarin::paper {

// Pages as one SVG picture in millimetres, each page of `page_mm` under the one
// before, since a picture has no pages. Each drawing is the content of its page,
// centred across it and `top_margin_mm` from its top.
std::string SvgOfPages(const std::vector<Drawing>& pages, Point page_mm, double top_margin_mm,
                       std::string_view title);

// A length as SVG writes it: to a thousandth, without trailing zeros, and the
// same whatever the C library's locale.
std::string SvgNumber(double value);

}  // namespace zilmarin::paper
