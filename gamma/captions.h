#pragma once
// Every caption of the gamma corrector's windows in English and Chinese. Controls are named by
// their object names; an empty control name is the window's title.

#include <QString>
#include <vector>

namespace rampel {

enum class Language { English, Chinese };

struct Caption {
    const char* control;
    const char* english;
    const char* chinese;
    QString in(Language language) const {
        return QString::fromUtf8(language == Language::English ? english : chinese);
    }
};

enum class Window { Form1, Form2, Form3, Form5 };
const std::vector<Caption>& captionsOf(Window window);

// Texts that depend on a state as well as the language.
QString channelModeCaption(int mode, Language language);  // 0 RGB, 1 red, 2 green, 3 blue
QString editModeCaption(bool editing, Language language); // Form2's Label22
QString patternName(int entry, Language language);        // Combo1, 0..9
inline constexpr int PatternCount = 10;
// "16 Colors", "256 Colors", ...; empty for a depth without a text.
QString depthText(int bitsPerPixel, Language language);

} // namespace rampel
