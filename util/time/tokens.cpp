#include "util/time/tokens.h"

#include "util/text/conversions.h"
#include "util/text/numbers.h"
#include "util/text/strings.h"

namespace zaro::util {

std::string replaceTokens(std::string_view pattern, std::initializer_list<FormatToken> tokens)
{
    std::string result(pattern);
    for (const auto& [token, text] : tokens) {
        result = replaceAll(result, token, text);
    }
    return result;
}

std::string zeroFilled(int value, std::size_t width)
{
    return signedZeroPad(toString(value), width);
}

} // namespace zaro::util
