/*
 * Draws marks that already have their place into a PDF held in memory by libharu. The constructor
 * loads both fonts and measures them, so that text can be set before a page exists; then pages are
 * added in order and `save` returns the bytes. Errors stick to the library's document, so a check
 * after a run of calls finds the first one.
 */
#include "host/pdf/page/document.h"

#include "host/api/print/errors.h"

#include <hpdf.h>

namespace tolvaren::host::pdf {
namespace {

using zaro::print2::Farbe;
using zaro::print2::PrintException;

constexpr const char* Encoding = "WinAnsiEncoding";
constexpr std::array FontNames{"Helvetica", "Helvetica-Bold"};
constexpr double GlyphUnitsPerEm = 1000;
/// Where the baseline lies in a line of text, from its top.
constexpr double Baseline = 0.75;

HPDF_REAL points(double millimetres)
{
    return static_cast<HPDF_REAL>(millimetres * PointsPerMillimetre);
}

// The colour is 0xRRGGBB: 0xFF8000 gives red 1, green about 0.5 and blue 0.
void setColour(HPDF_Page page, Farbe colour)
{
    const auto part = [colour](int shift) { return static_cast<HPDF_REAL>((colour >> shift) & 0xFF) / 0xFF; };
    HPDF_Page_SetRGBFill(page, part(16), part(8), part(0));
}

} // namespace

/// The library has no error handler here: it notes the first error, and later calls do nothing harmful.
struct Document::Haru {
    void check() const
    {
        if (!doc || HPDF_GetError(doc.get()) != HPDF_OK) {
            throw PrintException("Die PDF-Bibliothek meldet den Fehler " + std::to_string(HPDF_GetError(doc.get())));
        }
    }

    std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, void (*)(HPDF_Doc)> doc{HPDF_New(nullptr, nullptr), HPDF_Free};
    std::array<HPDF_Font, 2> fonts{};
};

Document::Document() : haru_(std::make_unique<Haru>())
{
    haru_->check();
    HPDF_SetCompressionMode(haru_->doc.get(), HPDF_COMP_TEXT);
    HPDF_SetCurrentEncoder(haru_->doc.get(), Encoding);
    // Index 0 is regular and 1 is bold, in the names, the fonts and the metrics alike.
    for (std::size_t i = 0; i < FontNames.size(); ++i) {
        haru_->fonts[i] = HPDF_GetFont(haru_->doc.get(), FontNames[i], Encoding);
        haru_->check();
        for (std::size_t code = ' '; code < metrics_[i].widths.size(); ++code) {
            const auto byte = static_cast<HPDF_BYTE>(code);
            // Stored as a share of the font size: the space of Helvetica, 278 units, becomes
            // 0.278.
            metrics_[i].widths[code] = HPDF_Font_TextWidth(haru_->fonts[i], &byte, 1).width / GlyphUnitsPerEm;
        }
    }
}

Document::~Document() = default;

void Document::setTitle(std::string_view title)
{
    HPDF_SetInfoAttr(haru_->doc.get(), HPDF_INFO_TITLE, toWinAnsi(title).c_str());
    haru_->check();
}

void Document::addPage(const Marks& marks)
{
    HPDF_Page page = HPDF_AddPage(haru_->doc.get());
    haru_->check();
    HPDF_Page_SetSize(page, HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT);

    // A PDF page begins with black as its fill colour, so black marks at the start need no call.
    Farbe colour = 0;
    const Mark* lastText = nullptr;
    for (const Mark& mark : marks) {
        if (mark.colour != colour) {
            colour = mark.colour;
            setColour(page, colour);
        }
        if (mark.text.empty()) {
            // PDF measures from the foot of the page and wants the lower left corner: y 10 and
            // height 5 give 297 - 10 - 5 = 282 mm.
            HPDF_Page_Rectangle(page, points(mark.x), points(PageHeight - mark.y - mark.height), points(mark.width),
                                points(mark.height));
            HPDF_Page_Fill(page);
            continue;
        }
        HPDF_Page_BeginText(page);
        // The font outlasts a text block and a rectangle, so it is set only when it differs from
        // the last text's.
        if (lastText == nullptr || lastText->bold != mark.bold || lastText->fontSize != mark.fontSize) {
            HPDF_Page_SetFontAndSize(page, haru_->fonts[mark.bold ? 1 : 0], static_cast<HPDF_REAL>(mark.fontSize));
        }
        lastText = &mark;
        // With y 10 and height 4 the baseline lies at 297 - 10 - 3 = 284 mm.
        HPDF_Page_TextOut(page, points(mark.x), points(PageHeight - mark.y - Baseline * mark.height),
                          mark.text.c_str());
        HPDF_Page_EndText(page);
    }
    haru_->check();
}

std::string Document::save()
{
    HPDF_SaveToStream(haru_->doc.get());
    haru_->check();
    HPDF_UINT32 size = HPDF_GetStreamSize(haru_->doc.get());
    std::string bytes(size, '\0');
    // `size` goes in as the room in the buffer and comes back as the number of bytes read.
    HPDF_ReadFromStream(haru_->doc.get(), reinterpret_cast<HPDF_BYTE*>(bytes.data()), &size);
    if (size != bytes.size()) {
        throw PrintException("Die PDF-Bibliothek liefert ein unvollstaendiges Dokument");
    }
    return bytes;
}

} // namespace tolvaren::host::pdf
