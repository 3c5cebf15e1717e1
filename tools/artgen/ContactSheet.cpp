#include "tools/artgen/ContactSheet.hpp"

#include <algorithm>
#include <map>

namespace tb::artgen {

namespace {

constexpr int kColumns = 8;
constexpr int kCellW = 150, kCellH = 150;
constexpr int kThumbW = 134, kThumbH = 104;
constexpr int kMargin = 16, kHeaderH = 34;

const Rgba kPaper{236, 236, 240, 255};
const Rgba kCard{255, 255, 255, 255};
const Rgba kRule{200, 200, 208, 255};
const Rgba kText{40, 40, 48, 255};
const Rgba kNote{120, 120, 132, 255};

void checkerboard(Canvas& c, int x, int y, int w, int h) {
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            c.put(x + i, y + j,
                  ((i / 8 + j / 8) % 2) ? Rgba{214, 214, 220, 255} : Rgba{246, 246, 250, 255});
}

// Pixel art is shown enlarged by a whole factor so its pixels stay square and sharp.
void thumbnail(Canvas& sheet, const Canvas& pic, int x, int y) {
    const int fit = std::min(kThumbW / pic.width(), kThumbH / pic.height());
    if (fit >= 1) {
        const int k = std::min(fit, 8);
        sheet.drawScaled(pic, x + (kThumbW - pic.width() * k) / 2,
                         y + (kThumbH - pic.height() * k) / 2, k);
    } else {
        sheet.drawFitted(pic, x, y, kThumbW, kThumbH);
    }
}

void text(Canvas& sheet, Lettering& lettering, const std::string& s, int x, int y, int w, int size,
          Rgba colour) {
    lettering.drawCentred(sheet, s, "ko", {x, y, w, size + 4}, size, colour, false, nullptr);
}

}  // namespace

Canvas contactSheet(const std::vector<Drawn>& pictures, Lettering& lettering) {
    std::map<std::string, std::vector<Drawn>> byFolder;
    for (const auto& d : pictures) byFolder[d.picture->folder].push_back(d);
    for (auto& [folder, list] : byFolder)
        std::stable_sort(list.begin(), list.end(), [](const Drawn& a, const Drawn& b) {
            return a.picture->name < b.picture->name;
        });

    int height = kMargin + 40;
    for (const auto& [folder, list] : byFolder)
        height += kHeaderH + ((list.size() + kColumns - 1) / kColumns) * kCellH + kMargin;
    const int width = 2 * kMargin + kColumns * kCellW;
    Canvas sheet(width, height);
    sheet.fill(0, 0, width, height, kPaper);
    lettering.drawCentred(
        sheet, "Tallow Brook placeholder art: " + std::to_string(pictures.size()) + " pictures",
        "ko", {kMargin, 8, width - 2 * kMargin, 30}, 22, kText, false, nullptr);

    int y = kMargin + 40;
    for (const auto& [folder, list] : byFolder) {
        sheet.fill(kMargin, y, width - 2 * kMargin, kHeaderH - 6, Rgba{58, 63, 74, 255});
        text(sheet, lettering, folder + "/  (" + std::to_string(list.size()) + ")", kMargin + 8,
             y + 3, 300, 16, Rgba{255, 255, 255, 255});
        y += kHeaderH;
        for (size_t i = 0; i < list.size(); ++i) {
            const int cx = kMargin + static_cast<int>(i % kColumns) * kCellW;
            const int cy = y + static_cast<int>(i / kColumns) * kCellH;
            const Picture& p = *list[i].picture;
            sheet.fill(cx + 2, cy + 2, kCellW - 4, kCellH - 4, kCard);
            sheet.frame(cx + 2, cy + 2, kCellW - 4, kCellH - 4, kRule);
            const int tx = cx + (kCellW - kThumbW) / 2, ty = cy + 6;
            checkerboard(sheet, tx, ty, kThumbW, kThumbH);
            thumbnail(sheet, *list[i].canvas, tx, ty);
            text(sheet, lettering, p.name, cx + 4, ty + kThumbH + 2, kCellW - 8, 12, kText);
            std::string note = std::to_string(p.w) + "x" + std::to_string(p.h);
            if (p.shownScale > 1) note += "  shown x" + std::to_string(p.shownScale);
            if (!p.atlas.empty()) note += "  [" + p.atlas + "]";
            text(sheet, lettering, note, cx + 4, ty + kThumbH + 19, kCellW - 8, 10, kNote);
        }
        y += ((list.size() + kColumns - 1) / kColumns) * kCellH + kMargin;
    }
    return sheet;
}

}  // namespace tb::artgen
