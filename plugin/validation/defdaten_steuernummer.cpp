#include "plugin/validation/defdaten_steuernummer.h"

namespace zaro::qir2 {

rules::Formatierung DefdatenSteuernummerImpl::getFormatierung(int bundesland) const
{
    iface::Formatierung format = host_.getFormatierung(bundesland);
    return {
        .stellenBezirk = format.stellenBezirk,
        .stellenFinanzamt = format.stellenFinanzamt,
        .formatZahl3 = format.formatZahl3,
        .stellenUnterscheidung = format.stellenUnterscheidung,
        .praefix = std::move(format.praefix),
        .trenner1 = std::move(format.trenner1),
        .trenner2 = std::move(format.trenner2),
        .trenner3 = std::move(format.trenner3),
    };
}

rules::PruefziffernverfahrenDefinition DefdatenSteuernummerImpl::getPruefziffernverfahren(int bundesland, int finanzamt,
                                                                                          int bezirk) const
{
    iface::Pruefziffernverfahren verfahren = host_.getPruefziffernverfahren(bundesland, finanzamt, bezirk);
    return {
        .bezeichnung = std::move(verfahren.bezeichnung),
        .faktoren = std::move(verfahren.faktoren),
        .summanden = std::move(verfahren.summanden),
    };
}

rules::FinanzamtAdresse DefdatenSteuernummerImpl::getFinanzamtAdresse(int finanzamt) const
{
    const auto adresse = host_.getFinanzamtAdresse(std::to_string(finanzamt));
    if (!adresse) {
        return {};
    }
    return {adresse->anschrift[0], adresse->anschrift[1], adresse->anschrift[2], adresse->name};
}

std::string DefdatenSteuernummerImpl::getText(int nummer) const
{
    std::string text;
    return host_.getText(text, nummer);
}

} // namespace zaro::qir2
