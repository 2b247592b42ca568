#pragma once

#include "host/pdf/page/marks.h"
#include "host/pdf/page/text.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace tolvaren::host::pdf {

/// A PDF of A4 pages in Helvetica, made in memory. A failure of the PDF library throws `PrintException`.
class Document {
public:
    Document();
    ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    const FontMetrics& font(bool bold) const { return metrics_[bold ? 1 : 0]; }

    void setTitle(std::string_view title);
    /// Later marks cover earlier ones.
    void addPage(const Marks& marks);
    std::string save();

private:
    struct Haru;

    std::unique_ptr<Haru> haru_;
    std::array<FontMetrics, 2> metrics_;
};

} // namespace tolvaren::host::pdf
