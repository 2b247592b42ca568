/*
 * Turns the host's version setting into the namespace for transfer blocks. Just version 11 has
 * one, so a host without the setting gets version 8 and with it the text "Nicht unterstuetzt".
 */
#include "plugin/envelope/envelope_namespace.h"

#include "forms/t93_2021/schemas/schemas.h"
#include "host/api/settings.h"
#include "plugin/base/host/host_objects.h"

namespace zaro::qir2 {
namespace {

constexpr int DefaultVersion = 8;
constexpr int SupportedVersion = 11;

} // namespace

int getEnvelopeVersion(iface::IServiceKontext* context)
{
    return HostSettings(context).getInt(iface::setting::EnvelopeVersion).value_or(DefaultVersion);
}

std::string_view getEnvelopeNamespace(iface::IServiceKontext* context)
{
    return getEnvelopeVersion(context) == SupportedVersion ? zaro_t93_2021::EnvelopeNamespace : "Nicht unterstuetzt";
}

} // namespace zaro::qir2
