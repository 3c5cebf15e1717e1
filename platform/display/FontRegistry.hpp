#pragma once
// Fonts by family name ("ko", "ja", ...). The asset side registers font files; text fields ask
// by family, size and weight. A family that is not registered is reported once on stderr and
// kept on a list for tests to fail on, and the first registered family stands in (an empty
// name asks for it quietly); with no font at all, text shows a placeholder box. Bold text of a
// family takes the face registered under the family's name followed by "-bold" when there is
// one, and the regular face thickened otherwise.
#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace platform::display {

class FontRegistry {
public:
    // False (with a message) when the file is not a readable font. A family registered again
    // takes the new file.
    static bool registerFont(const std::string& family, const std::string& path);
    static bool isRegistered(const std::string& family);
    static std::vector<std::string> families();
    // The families asked for while nothing was registered under them, in the order first asked.
    static std::vector<std::string> missingFamilies();
    // A font ready to draw with, cached; null when no font can stand in.
    static TTF_Font* font(const std::string& family, int pixelSize, bool bold);
    // Forgets every family and closes the fonts (for tests).
    static void reset();
};

}  // namespace platform::display
