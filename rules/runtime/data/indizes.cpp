/*
 * Cuts ranges out of index tuples and reads tuples from text.
 */
#include "rules/runtime/data/indizes.h"

#include <boost/lexical_cast.hpp>

#include <stdexcept>
#include <string>

namespace dravikrules_39_0 {

Indizes teilePfadIndizes(IndexSpan quelle, std::size_t von, std::size_t bis)
{
    if (von > quelle.size() || von > bis) {
        throw std::invalid_argument("Value for params i_from (" + std::to_string(von) + "), i_to (" +
                                    std::to_string(bis) + ") and the size of input vector i_source (" +
                                    std::to_string(quelle.size()) + ") are incompatible.");
    }
    Indizes teil = kopiereIndizes(quelle, von, bis);
    // A part without any source entry stays empty instead of being filled up: from (1, 2), the
    // range [1, 4) gives (2, 0, 0), but [2, 4) gives ().
    if (!teil.empty()) {
        teil.resize(bis - von, 0);
    }
    return teil;
}

Indizes kopiereIndizes(IndexSpan quelle, std::size_t von, std::size_t bis)
{
    bis = std::min(bis, quelle.size());
    return von < bis ? Indizes(quelle.subspan(von, bis - von)) : Indizes();
}

Indizes parseIndexListe(std::string_view text)
{
    Indizes indizes;
    // The `<=` also reads an empty last piece, so "1," throws. For "1,0,-1" the pieces start at 0,
    // 2 and 4; the next start, 7, ends the loop.
    for (std::size_t anfang = 0; anfang <= text.size();) {
        const std::size_t ende = std::min(text.find(',', anfang), text.size());
        indizes.push_back(boost::lexical_cast<int>(text.data() + anfang, ende - anfang));
        anfang = ende + 1;
    }
    return indizes;
}

} // namespace dravikrules_39_0
