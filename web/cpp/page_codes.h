#pragma once

// What the run module's functions answer the page with, named once: the
// bindings return these, and the page's contract (page_contract.cpp) gives the
// page the same names.

namespace zilmarin::web {

// What a file's bytes hold (zl_open_text).
enum class OpenedFile { kText, kKeyFile, kNotUtf8 };

// The check of an answer (zl_check_answer).
enum class AnswerVerdict { kRight, kWrong, kRefused };

}  // namespace zilmarin::web
