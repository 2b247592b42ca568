/*
 * Puts together the pipeline for this form: checks of the whole request, then a chain of steps for
 * each payload block, then the recipient's enrichment. Within a block, checks come first, then the
 * validation against the form's rules, then the tele number and the reference. Rule errors let the
 * chain go on, so one run can collect findings from several steps; a failure ends it.
 */
#include "plugin/ustt93/processing_steps.h"

#include "plugin/base/data/metadaten.h"
#include "plugin/steps/anreichern.h"
#include "plugin/steps/block_checks.h"
#include "plugin/steps/request_checks.h"
#include "plugin/steps/vorsatz_checks.h"
#include "plugin/ustt93/ordnungsmerkmal.h"
#include "plugin/validation/qir_validator.h"
#include "util/text/strings.h"

namespace zaro::ustt93 {
namespace {

using namespace qir2;
using rules::IMetaDatenartVZApp;
using std::make_unique;

constexpr bool AddToBlock = true;
constexpr bool ContextCheck = true;

std::unique_ptr<INutzdatenProcessingStep> vorsatzChecks()
{
    auto steps = make_unique<ErklProcessingSteps>("Spezielle Vorsatz-Checks für die USt T93");
    steps->add(make_unique<CheckErklEmpfaenger>());
    steps->add(make_unique<CheckRueckuebermittlungE>());
    steps->add(make_unique<CheckSchluesselRueckuebermittlungE>());
    // One adapter around the whole group means that the block is cast once for all three checks.
    return make_unique<ErklProcessingStepAdapter>(std::move(steps));
}

std::unique_ptr<INutzdatenProcessingStep> anreicherungen(const IMetaDatenartVZApp& meta)
{
    auto steps = make_unique<ErklProcessingSteps>("Anreicherungen für die USt T93");
    steps->add(make_unique<AnreichernTeleNummer>(AddToBlock));
    // Must follow the tele number, which UStT93Ordnungsmerkmal::erzeuge reads from the block.
    steps->add(make_unique<AnreichernOrdnungsbegriff>(make_unique<UStT93Ordnungsmerkmal>(meta), AddToBlock));
    return make_unique<ErklProcessingStepAdapter>(std::move(steps));
}

std::unique_ptr<INutzdatenProcessingStep> blockSteps(const rules::IDRValidator& validator)
{
    const IMetaDatenartVZApp& meta = validator.getMeta();
    auto steps = make_unique<NutzdatenProcessingSteps>();
    // Compares only the digits of the value, so a text such as "VZ2020" would match as well.
    if (util::digitsOnly(rules::wertAls<std::string>(meta, IMetaDatenartVZApp::KEY_VZ)) == "2020") {
        steps->add(make_unique<CheckTestmerker>("700000004"));
    }
    steps->add(make_unique<CheckAuthentification>(QIRIdentifier::fromFeldname("E3000013", meta)));
    steps->add(vorsatzChecks());
    // Before any enrichment, which fills the very fields that this step refuses.
    steps->add(make_unique<CheckEingefuegtKennzeichen>(meta));
    // Stands before QirValidator, so that the rules see the block with this field.
    steps->add(make_unique<AnreichernContent>(&QIRDaten::getEmpfaenger,
                                              QIRIdentifier::fromFeldname("Bundesfinanzamtsnummer", meta)));
    steps->add(make_unique<QirValidator>(validator, ContextCheck));
    // Runs even after rule errors, but not when the validator reports a failure.
    steps->add(anreicherungen(meta));
    return steps;
}

} // namespace

// The validator must outlive this object, since the reference step keeps its metadata by
// reference.
UStT93ProcessingSteps::UStT93ProcessingSteps(const rules::IDRValidator& validator)
{
    steps_.add(make_unique<NoSammeldatenAllowed>());
    steps_.add(make_unique<CheckNutzdatenTickets>());
    steps_.add(make_unique<CheckPrintWriteAccess>());
    // Each block passes through its whole chain before the next one starts. A failure in one skips
    // the remaining blocks and the step below.
    steps_.add(make_unique<LoopNutzdaten>(blockSteps(validator)));
    steps_.add(make_unique<AnreichernEmpfaenger>());
}

} // namespace zaro::ustt93
