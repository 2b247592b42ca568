#pragma once

namespace zaro::plugin2::iface {

/// The result of a service operation. The cause of a failure is in the log, at `LogLevel::Error`.
/// A host's key checker or printer may answer further numbers, which the module passes on.
enum class Rueckgabe : int {
    Ok = 0,

    // The declaration was checked to the end.
    RegelFehler = 610001002, ///< It has errors.
    Hinweise = 610001003,    ///< It has hints, but no errors.

    // Processing
    AllgemeinerFehler = 610001001,
    KeineAuswahlliste = 610001008,
    SystemaufrufGescheitert = 610001014,
    InkonsistenterZustand = 610001017, ///< The request holds no payload that this module has read.
    EchtfallMitTestdatum = 610001019,
    TestmerkerUngueltig = 610001025,
    InternerFehler = 610001032,
    EmpfaengerUngueltig = 610001038,
    SchluesselUngueltig = 610001048,
    DateisystemFehler = 610001053,
    TestdatumUngueltig = 610001861,
    TicketMehrfach = 610001865,

    // The input
    KeinReader = 610301001,
    EingabeUnlesbar = 610301006,
    EingefuegtesFeld = 610301106, ///< It holds a field that only the module or the recipient may fill.
    MehrereNutzdaten = 610301109,
    SammeldatenNichtErlaubt = 610301110,
    KeinDatenTeil = 610301252,

    // Printing
    PdfNichtSchreibbar = 610501004,
};

} // namespace zaro::plugin2::iface
