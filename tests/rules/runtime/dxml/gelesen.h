/*
 * Turns an XML text into data for tests and lists data as readable strings. Gelesen does all its
 * work in the constructor: it hands itself to DXMLReader as receiver of the control information
 * and its members as targets for values, aliases and errors, so a test only has to look at them
 * afterwards. eintraegeVon accepts any IDaten, including data that has been changed since it was
 * read.
 */
#pragma once

#include "rules/runtime/dxml/dxml_reader.h"
#include "rules/runtime/dxml/testfall_dokument.h"

#include <string>
#include <vector>

namespace dravikrules_39_0 {

/// Each entry as "/A[1]/B[1]=wert"; an Untersachbereich stands in front as "/[2]".
inline std::vector<std::string> eintraegeVon(const IDaten& daten)
{
    std::vector<std::string> eintraege;
    for (auto it = daten.createIterator(); it->hasNext(); it->next()) {
        const std::string name = testfallText(it->getIdentifier());
        // Without an Untersachbereich the name starts with "/[]", and these three characters are
        // cut: "/[]/A[1]" becomes "/A[1]", while "/[2]/A[1]" stays whole.
        eintraege.push_back(name.substr(name.starts_with("/[]") ? 3 : 0) + "=" + it->getWert());
    }
    return eintraege;
}

/// All that the reader makes of one payload.
struct Gelesen final : ISteuerungsInformation {
    explicit Gelesen(std::string_view xml, DXMLReader::Optionen optionen = {}, ILogger* logger = nullptr)
    {
        LoggerImpl still;
        // The members declared below are already initialised when this body runs, so daten can be
        // dereferenced.
        DXMLReader(std::move(optionen))
            .lese(xml, {*this, *daten, zusatzDaten, &aliasDaten}, logger != nullptr ? *logger : still, fehler);
    }

    std::string getArt() const override { return art; }
    std::string getVersion() const override { return version; }
    const std::string& getAnhaengeVersion() const override { return anhaengeVersion; }
    void setArt(const std::string& wert) override { art = wert; }
    void setVersion(const std::string& wert) override { version = wert; }
    void setAnhaengeVersion(const std::string& wert) override { anhaengeVersion = wert; }

    std::vector<std::string> eintraege() const { return eintraegeVon(*daten); }

    std::string art;
    std::string version;
    std::string anhaengeVersion;
    std::unique_ptr<IDaten> daten = std::make_unique<DatenImpl>();
    DatenImpl aliasDaten;
    ZusatzDaten zusatzDaten;
    std::vector<Einlesefehler> fehler;
};

} // namespace dravikrules_39_0
