#pragma once

#include "rules/meta/model/beschreibungen.h"

#include <string_view>

namespace zaro_t93_2021 {

inline constexpr int Steuerjahr = 2021;

inline constexpr std::string_view FormNamespace = "http://dravik.example/dravikerklaerung/ust/t93/v2021";
inline constexpr std::string_view AnhaengeNamespace = "http://dravik.example/dravikerklaerung/anhaenge/v1";

/// The characters that a field's value may hold: ISO 8859-15 without most controls and a few signs.
inline constexpr std::u16string_view ErlaubteZeichen =
    u"\n\r !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~"
    u"¡¢£¥§ª«¬®¯°±²³µ¹º»¿ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖ×ØÙÚÛÜÝÞßàáâãäåæçèéêëìíîïðñòóôõö÷øùúûüýþÿŒœŠšŸŽž€";

/// The data kind, fields, rules and containers of the form. They are constants: asking for them builds nothing.
const dravikrules_39_0::Formtabellen& getTabellen();

} // namespace zaro_t93_2021
