#include "print/attendants/block_variable_attendant.h"

#include "plugin/base/data/identifier.h"
#include "plugin/base/host/log.h"
#include "print/access.h"
#include "print/variablen.h"
#include "util/text/conversions.h"
#include "util/text/regex.h"

#include <algorithm>

namespace zaro::print2 {
namespace {

using qir2::logError;
using qir2::QIRIdentifier;

constexpr std::string_view BlockText = "block.text";

struct Patterns {
    util::RegexPattern any{R"((?:\$[^{.\$]+.Wert\$|\$#[^{.\$]+\$))"};
    util::RegexPattern wert{R"(\$([^{.\$]+)\.Wert\$)"};
    util::RegexPattern index{R"(\$#([^{.\$]+)\$)"};
};

const Patterns& patterns()
{
    static const Patterns compiled;
    return compiled;
}

struct Piece {
    std::string text;
    bool inserted = false;
};
using Pieces = std::vector<Piece>;

/// Replaces the references in what is not inserted text. The first name without an answer ends the pass.
Pieces replace(const Pieces& pieces, const util::RegexPattern& pattern, const auto& resolve)
{
    Pieces result;
    bool ended = false;
    for (const Piece& piece : pieces) {
        util::RegexMatcher matcher(pattern, piece.text);
        std::size_t done = 0;
        while (!piece.inserted && !ended && matcher.find()) {
            std::optional<std::string> replacement = resolve(matcher.group(1));
            ended = !replacement;
            if (replacement) {
                result.push_back({matcher.textBefore()});
                done += result.back().text.size() + matcher.group(0).size();
                result.push_back({std::move(*replacement), true});
            }
        }
        result.push_back({piece.text.substr(done), piece.inserted});
    }
    return result;
}

/// Resolves one static text with the variables of one field.
class Resolver {
public:
    Resolver(const iface::IPrintDaten& daten, const SimplyTypedMap& context, const SimplyTypedMap& feld)
        : daten_(daten), context_(context), feld_(feld)
    {}

    std::string resolve()
    {
        Pieces pieces{{context_.getText(BlockText)}};
        pieces = replace(pieces, patterns().wert, [this](const std::string& name) {
            return daten_.isFeldnameEindeutig() ? wertZuEindeutigemNamen(name) : wert(name);
        });
        pieces = replace(pieces, patterns().index, [this](const std::string& name) { return zeile(name); });
        std::string text;
        for (const Piece& piece : pieces) {
            text += piece.text;
        }
        return text + zusatz_;
    }

private:
    static void logKeinWert(std::string_view name)
    {
        logError("Kein Wert für Variablenersetzung im Blocktext vorhanden! (", name, ")");
    }

    int index(long level) const
    {
        return feld_.getIntVariable(std::string(key::FeldIndex) + std::to_string(level)).value_or(1);
    }

    std::optional<std::string> wert(const std::string& name)
    {
        std::string pfad = name;
        if (!name.starts_with('/')) {
            if (!context_.hasVariable("kontext")) {
                logError("Kein Kontext für Variablenersetzung im Blocktext vorhanden! (", name, ")");
            }
            pfad = context_.getText("kontext") + "/" + name;
        }
        rules::Indizes indizes;
        for (long level = 0, depth = std::ranges::count(pfad, '/'); level < depth; ++level) {
            indizes.push_back(index(level));
        }
        std::string gefunden = daten_.getWert(QIRIdentifier(pfad, indizes));
        if (gefunden.empty()) {
            logKeinWert(pfad);
            return std::nullopt;
        }
        if (name == "Beteiligter") {
            const std::string beteiligter = daten_.getWert(QIRIdentifier("/_Beteiligter_/" + gefunden, {1, 1}));
            zusatz_ += beteiligter.empty() ? "" : " (" + beteiligter + ")";
        }
        return gefunden;
    }

    std::optional<std::string> wertZuEindeutigemNamen(const std::string& name) const
    {
        const auto untersachbereich = util::fromString<int>(context_.getText(key::AktuellerUSB));
        const auto vordruck = util::fromString<long>(context_.getText(key::VordruckNummer));
        const std::optional<std::string> pfad = daten_.getPfadName(name);
        if (!pfad) {
            logKeinWert(name);
            return "";
        }
        return daten_.getWert(QIRIdentifier(*pfad, {vordruck, 1}, untersachbereich));
    }

    std::optional<std::string> zeile(const std::string& gruppe) const
    {
        if (daten_.isFeldnameEindeutig()) {
            logError("Keine Ersetzung von Indexvariablen bei dieser Datenart!");
            return std::nullopt;
        }
        if (!feld_.getText(key::FeldKennung).starts_with(gruppe)) {
            logError("Indexkontext im Feld passt nicht zum Blockkontext (", gruppe, ")");
            return std::nullopt;
        }
        return std::to_string(index(std::ranges::count(gruppe, '/') - 1));
    }

    const iface::IPrintDaten& daten_;
    const SimplyTypedMap& context_;
    const SimplyTypedMap& feld_;
    std::string zusatz_; ///< Follows the whole text.
};

} // namespace

void BlockVariableAttendant::setFormatContext(const BaseIntrusivePtr<FormatContext>& context)
{
    const std::string text = context->getText(BlockText);
    if (text.find('$') != std::string::npos && util::RegexMatcher(patterns().any, text).findFirst()) {
        contexts_.push_back(context);
    }
}

void BlockVariableAttendant::beginFeld(FormatState& state, const DataField&)
{
    const FormatStateVariables* local = findLocalVariables(state);
    while (local != nullptr && !contexts_.empty()) {
        const BaseIntrusivePtr<FormatContext> context = std::move(contexts_.back());
        contexts_.pop_back();
        const DataSetServiceZaroDataImpl* service = state.getDataSetService();
        if (service == nullptr || service->getPrintDaten() == nullptr) {
            logError("Es kann kein Steuerfallobjekt im BasicIteratorAttendant ermittelt werden.");
            return;
        }
        context->setStringVariable(BlockText, Resolver(*service->getPrintDaten(), *context, *local).resolve());
    }
}

} // namespace zaro::print2
