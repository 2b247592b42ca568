#include "host/api/print/druck_elemente.h"

namespace zaro::print2 {

DruckElement::~DruckElement() = default;
DruckText::~DruckText() = default;
DruckLinie::~DruckLinie() = default;
DruckLinieWaagrecht::~DruckLinieWaagrecht() = default;
DruckLinieSenkrecht::~DruckLinieSenkrecht() = default;
DruckFlaeche::~DruckFlaeche() = default;
DruckZeile::~DruckZeile() = default;

} // namespace zaro::print2
