#include "util/random.h"

#include "platform/clock.h"
#include "platform/process.h"
#include "util/md5.h"
#include "util/text/strings.h"
#include "util/time/zaro_date.h"

#include <stdexcept>

namespace zaro::util {
namespace {

void appendLittleEndian(std::string& target, std::uint64_t value, int byteCount)
{
    for (int i = 0; i < byteCount; ++i) {
        target += static_cast<char>(value >> (8 * i));
    }
}

} // namespace

std::uint32_t makeSeed()
{
    std::string source;
    appendLittleEndian(source, ZaroDate().totalMilliseconds(), 8);
    appendLittleEndian(source, tolvaren::platform::processId(), 4);
    appendLittleEndian(source, tolvaren::platform::processorTicks(), 4);
    const digest::MD5::Digest bytes = digest::MD5().digest(source);
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | std::uint32_t{bytes[3]} << 24;
}

int RandomGenerator::randomInt(int min, int max)
{
    if (min >= max) {
        throw std::range_error("Zufallszahl im ungueltigen Intervall angefordert: min ist nicht kleiner max");
    }
    return std::uniform_int_distribution<int>(min, max - 1)(engine_);
}

int RandomGenerator::randomInt()
{
    return std::uniform_int_distribution<int>()(engine_);
}

std::string RandomGenerator::randomString(std::size_t length, const std::set<std::string>& excluded)
{
    return randomString(length, randomAlphabet, excluded);
}

std::string RandomGenerator::randomString(std::size_t length, std::string_view alphabet,
                                          const std::set<std::string>& excluded)
{
    std::string result;
    while (result.size() < length) {
        result += alphabet[randomInt(0, static_cast<int>(alphabet.size()))];
        if (result.size() == length) {
            for (const std::string& text : excluded) {
                result = removeAll(result, text);
            }
        }
    }
    return result;
}

} // namespace zaro::util
