#include "host/api/print/data_field.h"

namespace zaro::print2 {

DataField::~DataField() = default;
DataItemDataField::~DataItemDataField() = default;

} // namespace zaro::print2
