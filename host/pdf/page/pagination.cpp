/*
 * Spreads a body of elements over pages and adds a header and footer to each. Elements are set
 * into strips, rows that belong together sharing one, and `Pagination` stacks the strips from a
 * cursor downwards. Pages are kept as lists of marks until the end, because the frame may show the
 * total number of pages; only `write` passes them to the document.
 */
#include "host/pdf/page/pagination.h"

#include <algorithm>

namespace tolvaren::host::pdf {

using namespace zaro::print2;

namespace {

constexpr double MinBodyHeight = 60;

// Marks arrive measured from the top of their strip and leave measured from the top of the page.
void place(Mark mark, double top, Marks& page)
{
    mark.y += top;
    page.push_back(std::move(mark));
}

class Pagination {
public:
    Pagination(const FrameSource& frames, const Margins& margins, const Typesetter& typesetter)
        : frames_(frames), margins_(margins), typesetter_(typesetter)
    {
        // There is a page from the start, so an empty body still prints one with its frame.
        startPage();
    }

    /// Keeps the strip on one page if any page can hold it.
    void add(Strip strip, double spaceBefore, bool newPage)
    {
        // At the top of a page the space is dropped, and so is the wish for a new page, which
        // would leave this one empty.
        if (cursor_ > top_) {
            cursor_ += spaceAfter_ + spaceBefore;
            if (newPage || cursor_ + strip.height > bottom_) {
                startPage();
            }
        }
        // Still true after a page change only if the strip is higher than a body. With a body from
        // 30 to 270, a strip of 50 at 230 moves on whole, while one of 300 is split.
        if (cursor_ + strip.height > bottom_) {
            split(strip);
        } else {
            for (Mark& mark : strip.marks) {
                place(std::move(mark), cursor_, pages_.back());
            }
            cursor_ += strip.height;
        }
        spaceAfter_ = strip.spaceAfter;
    }

    void write(Document& document)
    {
        const int count = static_cast<int>(pages_.size());
        for (int number = 1; number <= count; ++number) {
            auto [header, footer] = setFrame(number, count);
            Marks& page = pages_[number - 1];
            Marks marks;
            for (Mark& mark : header.marks) {
                place(std::move(mark), margins_.top, marks);
            }
            // The order of painting: the body covers the header, and the footer covers both.
            std::ranges::move(page, std::back_inserter(marks));
            for (Mark& mark : footer.marks) {
                place(std::move(mark), PageHeight - margins_.bottom - footer.height, marks);
            }
            document.addPage(marks);
        }
    }

private:
    std::pair<Strip, Strip> setFrame(int number, int count) const
    {
        Frame frame;
        frames_(number, count, frame);
        std::pair<Strip, Strip> strips;
        typesetter_.append(frame.header, strips.first);
        typesetter_.append(frame.footer, strips.second);
        return strips;
    }

    void startPage()
    {
        if (pages_.size() == MaxPages) {
            throw PrintException("Der Druck hat mehr als " + std::to_string(MaxPages) + " Seiten");
        }
        pages_.emplace_back();
        // The count is not known yet, so the largest possible one takes its place while the room
        // for the body is measured.
        const auto [header, footer] = setFrame(static_cast<int>(pages_.size()), MaxPages);
        cursor_ = top_ = margins_.top + header.height;
        bottom_ = PageHeight - margins_.bottom - footer.height;
        if (bottom_ - top_ < MinBodyHeight) {
            throw PrintException("Kopf und Fuss der Seite lassen zu wenig Platz");
        }
    }

    /// Breaks between lines of text. A rectangle ends with the page on which it starts.
    void split(Strip& strip)
    {
        // Pages only go forward, so marks must come from top to bottom. Being stable, the sort
        // keeps a background before the text at the same height.
        std::ranges::stable_sort(strip.marks, {}, &Mark::y);
        double stripTop = cursor_;
        for (Mark& mark : strip.marks) {
            // A rectangle counts without its height: it stays if its top fits, and is shortened
            // below.
            if (stripTop + mark.y + (mark.text.empty() ? 0 : mark.height) > bottom_) {
                startPage();
                // Puts this mark at the top of the body and keeps later distances: with top 30 and
                // y 240 the strip starts at -210, so a mark at y 245 lands at 35.
                stripTop = top_ - mark.y;
            }
            mark.height = std::min(mark.height, bottom_ - stripTop - mark.y);
            place(std::move(mark), stripTop, pages_.back());
        }
        cursor_ = stripTop + strip.height;
    }

    const FrameSource& frames_;
    const Margins& margins_;
    const Typesetter& typesetter_;
    std::vector<Marks> pages_;
    double top_ = 0; ///< Of the body on the last page.
    double bottom_ = 0;
    double cursor_ = 0;
    double spaceAfter_ = 0;
};

} // namespace

void writePages(const DruckZeile& body, const FrameSource& frames, const Margins& margins, WorkBudget& budget,
                Document& document)
{
    const Typesetter typesetter(document, margins, budget);
    Pagination pagination(frames, margins, typesetter);
    // An element that is not a row has neither flag.
    const auto has = [&](std::size_t index, bool DruckZeile::*flag) {
        const auto* row = dynamic_cast<const DruckZeile*>(body.elemente[index].get());
        return row != nullptr && row->*flag;
    };

    for (std::size_t next = 0; next < body.elemente.size();) {
        const std::size_t first = next;
        Strip strip;
        // Joins rows as long as each asks to stay with the next, unless the next demands a new
        // page. The strip takes its space before and its page wish from the first element.
        do {
            typesetter.append(*body.elemente[next++], strip);
        } while (next < body.elemente.size() && has(next - 1, &DruckZeile::mitNaechster) &&
                 !has(next, &DruckZeile::neueSeite));
        pagination.add(std::move(strip), spaceBefore(*body.elemente[first]), has(first, &DruckZeile::neueSeite));
    }
    pagination.write(document);
}

} // namespace tolvaren::host::pdf
