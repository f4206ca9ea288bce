// The Unicode facts of common/unicode_text.h from the browser, which keeps
// ICU's tables itself: the page cannot link the system's ICU.
#include <emscripten.h>

#include <cstdlib>
#include <memory>

#include "common/unicode_text.h"

namespace {
// clang-format off
EM_JS(char16_t*, zl_js_composed, (const char16_t* units, int length, int* composed_length), {
    let text = "";
    for (let i = 0; i < length; i += 4096) {
        const end = Math.min(length, i + 4096);
        text += String.fromCharCode.apply(null, HEAPU16.subarray((units >> 1) + i, (units >> 1) + end));
    }
    text = text.normalize("NFC");
    const composed = _malloc(2 * text.length + 2);
    for (let i = 0; i < text.length; ++i) {
        HEAPU16[(composed >> 1) + i] = text.charCodeAt(i);
    }
    HEAP32[composed_length >> 2] = text.length;
    return composed;
});
// 0 written, 1 mark, 2 invisible, 3 unassigned, 4 private, as CharacterClass.
// The patterns are made at run time: the build's JavaScript minifier cannot
// read a property class in a literal.
EM_JS(int, zl_js_character_class, (int code_point), {
    if (!Module.zlCharacterClasses) {
        // The backslash written by its code: one in the source is lost on its way here.
        const property = (names) => new RegExp("[" + names.map((name) => String.fromCharCode(92) + "p{" + name + "}").join("") + "]", "u");
        Module.zlCharacterClasses = [
            [1, property(["M"])],
            [2, property(["Cc", "Cf", "Zl", "Zp"])],
            [3, property(["Cn"])],
            [4, property(["Co", "Cs"])],
        ];
    }
    const classes = Module.zlCharacterClasses;
    const character = String.fromCodePoint(code_point);
    const found = classes.find(([, pattern]) => pattern.test(character));
    return found ? found[0] : 0;
});
// clang-format on
}  // namespace

namespace zilmarin {

std::u16string ComposedText(std::u16string_view text) {
    int length = 0;
    const std::unique_ptr<char16_t, decltype(&std::free)> composed(
        zl_js_composed(text.data(), static_cast<int>(text.size()), &length), &std::free);
    return std::u16string(composed.get(), static_cast<std::size_t>(length));
}

CharacterClass ClassOf(char32_t code_point) {
    return static_cast<CharacterClass>(zl_js_character_class(static_cast<int>(code_point)));
}

}  // namespace zilmarin
