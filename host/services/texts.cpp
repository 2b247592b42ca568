/*
 * Maps two kinds of number to text: rule errors to German sentences, and result codes to English
 * clauses. Both go through a switch over string literals and keep no state, so calls on several
 * threads do not affect each other. A number without a case of its own gets a general text, so a
 * caller has no failure to handle.
 */
#include "host/services/texts.h"

namespace tolvaren::host {
namespace {

// The returned view points into a literal, which lives as long as the program, so it may outlive
// the call.
std::string_view textOf(iface::RegelFehlerNummer nummer)
{
    using enum iface::RegelFehlerNummer;
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // out a new error number without a text. A value outside the enumeration leaves the switch and
    // reaches the general sentence below.
    switch (nummer) {
    case EmpfaengerPasstNichtZurSteuernummer:
        return "Das Finanzamt, das als Empfänger angegeben ist, stimmt nicht mit den ersten vier Stellen der "
               "Steuernummer überein.";
    case ArtRueckuebermittlungUnzulaessig:
        return "Wird die Bereitstellung der Bescheiddaten gewünscht, ist als Art der Rückübermittlung \"INTERNET\" "
               "anzugeben. Andernfalls darf keine Art angegeben werden.";
    case EmpfaengerKeinFinanzamt:
        return "Als Empfänger der Erklärung ist ein Finanzamt mit seiner vierstelligen Nummer anzugeben (id=\"F\").";
    case AuthentifizierungUnzulaessig:
        return "Die Erklärung wird nicht authentifiziert übermittelt. Das Feld E3000013 (\"digital signiert\") darf "
               "deshalb nicht angegeben werden.";
    case AuthentifizierungFehlt:
        return "Die Erklärung wird authentifiziert übermittelt. Das Feld E3000013 (\"digital signiert\") muss deshalb "
               "mit \"X\" angegeben werden.";
    }
    return "Unbekannter Fehler.";
}

} // namespace

std::string& ErrorTexts::getFehlertext(std::string& text, iface::RegelFehlerNummer nummer) const
{
    // Assignment replaces what the string held before, and its result is the caller's own string,
    // which is handed back by reference.
    return text = textOf(nummer);
}

// The clauses have no capital and no full stop, so that a caller can put them inside a longer
// sentence.
std::string_view describe(iface::Rueckgabe code)
{
    using enum iface::Rueckgabe;
    switch (code) {
    case Ok: return "the declaration is accepted";
    case RegelFehler: return "the declaration has errors";
    case Hinweise: return "the declaration is accepted with hints";
    case KeineAuswahlliste: return "there is no select list: only open enumeration fields have one";
    case SystemaufrufGescheitert: return "a system call failed";
    case InkonsistenterZustand: return "the request holds no declaration that the module has read";
    case EchtfallMitTestdatum: return "a test date is allowed for test cases only";
    case TestmerkerUngueltig: return "the test marker is not the expected one";
    case EmpfaengerUngueltig: return "the recipient in NutzdatenHeader is no known tax office";
    case SchluesselUngueltig: return "SchluesselRueckuebermittlung is no public key or certificate in Base64";
    case DateisystemFehler: return "a file cannot be examined";
    case TestdatumUngueltig: return "the test date is no date and time of the form YYYYMMDDhhmmss";
    case TicketMehrfach: return "two blocks have the same NutzdatenTicket";
    case EingabeUnlesbar: return "the input is no readable declaration";
    case EingefuegtesFeld: return "the declaration holds a field that only the module may fill";
    case MehrereNutzdaten: return "a Nutzdatenblock holds more than one Nutzdaten element";
    case SammeldatenNichtErlaubt: return "the input holds more than one Nutzdatenblock";
    case KeinDatenTeil: return "the input has no root element Dravik with a DatenTeil";
    case PdfNichtSchreibbar: return "the PDF cannot be written";
    // Codes without a case above share this clause. The label also keeps the compiler silent about
    // a new code, so its case has to be added by hand.
    default: return "the module failed";
    }
}

} // namespace tolvaren::host
