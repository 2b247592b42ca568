/*
 * Packs and unpacks whole buffers with zlib in one call each. The stream does not record its plain
 * size, so the caller must keep that number and pass it back.
 */
#include "platform/compression.h"

#include <zlib.h>

#include <new>

namespace tolvaren::platform {

std::string compress(std::string_view plain)
{
    // An upper bound for any input; compress2 replaces it with the real length, to which the
    // buffer is then cut.
    uLongf size = compressBound(plain.size());
    std::string bytes(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(bytes.data()), &size, reinterpret_cast<const Bytef*>(plain.data()),
                  plain.size(), Z_BEST_COMPRESSION) != Z_OK) {
        throw std::bad_alloc(); // The buffer is large enough, so nothing else can fail.
    }
    bytes.resize(size);
    return bytes;
}

std::optional<std::string> uncompress(const Compressed& data)
{
    uLongf size = data.plainSize;
    std::string plain(size, '\0');
    const int result = ::uncompress(reinterpret_cast<Bytef*>(plain.data()), &size,
                                    reinterpret_cast<const Bytef*>(data.bytes.data()), data.bytes.size());
    // A stream that ends early still gives Z_OK, so the size is compared too.
    if (result != Z_OK || size != data.plainSize) {
        return std::nullopt;
    }
    return plain;
}

} // namespace tolvaren::platform
