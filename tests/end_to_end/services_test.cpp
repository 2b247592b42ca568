/*
 * Checks what the product offers around its main command: the schemas it hands out, the functions
 * its library exports and the tree it installs. Most steps are shell lines with standard tools, so
 * that something other than the product judges the result. Later commands in a test often build on
 * files that earlier ones left in the same directory.
 */
#include "tests/end_to_end/command.h"

#include <gmock/gmock.h>

namespace tolvaren::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;

using Services = CommandTest;

TEST_F(Services, AnotherValidatorAcceptsExamplesAndTransferPayloadsAgainstTheSchemas)
{
    // The directory starts out empty, so the schemas read below must come from this command. The
    // assertion stops the test if their place differs.
    ASSERT_EQ(shell("tolvaren schema xsd").out, "xsd/2021/dravik11_50_extern.xsd\n");
    for (const char* name : ValidExamples) {
        SCOPED_TRACE(name);
        const Outcome envelope = shell("xmllint --noout --schema xsd/2021/dravik11_50_extern.xsd -", example(name));
        EXPECT_EQ(envelope.exitCode, 0) << envelope.err;

        // The search text "<T93" leaves the tag open because attributes may follow. Only the
        // payload is cut out, as it is checked against a schema of its own.
        const std::string transfer = excerpt(check(example(name), "--transfer -").out, "<T93", "</T93>");
        const Outcome payload = shell("xmllint --noout --schema xsd/2021/T93-2021.xsd -", transfer);
        EXPECT_EQ(payload.exitCode, 0) << payload.err;
    }
}

TEST_F(Services, TheSchemaIsNoStricterThanTheFormalCheck)
{
    // Values at the edge of what the fields take. The letter Œ fills two bytes in UTF-8, so a
    // length limit counted in bytes would reject a text that fits by characters.
    const std::pair<const char*, std::string> values[] = {
        {"E3001401", "01.01-01.01"},
        {"E3202902", "28.02."},
        {"E3007402", "31.12.9999"},
        {"E3007404", "9999999999999,99"},
        {"E3007405", "-999999999999"},
        {"E3007406", "0"},
        {"E3001205", "ŒŒŒŒŒŒŒŒŒŒŒŒŒŒŒŒŒŒŒŒŒŒŒŒŒ"},
        {"E3001001", std::string(999, 'x')},
    };
    std::string input = example("vollstaendig");
    for (const auto& [field, value] : values) {
        const std::string tag = "<" + std::string(field) + ">";
        // The edits add up in one input, so a single check covers all the values.
        input = replaced(input, excerpt(input, tag, "</"), std::string(tag).append(value).append("</"));
    }
    const Outcome outcome = check(input);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.out << outcome.err;
}

TEST_F(Services, ThisFormHasNoSelectList)
{
    const Outcome outcome = shell("tolvaren select-list");
    EXPECT_EQ(outcome.exitCode, 3);
    EXPECT_THAT(outcome.err, HasSubstr("610001008"));
}

TEST_F(Services, TheModuleExportsItsSixFunctionsAndNothingElse)
{
    // Comparing the whole output makes one extra symbol fail the test. LC_ALL=C sorts by bytes
    // whatever the locale, which puts the name with the digit 2 before those with an underscore.
    EXPECT_EQ(
        shell("nm -D --defined-only --just-symbols '" TOLVAREN_BINARY_DIR "/lib/Tolvaren_2021.so' | LC_ALL=C sort").out,
        "zaro_plugin2_initialize\n"
        "zaro_plugin_get_dataprocessing_service_ust_t93\n"
        "zaro_plugin_get_processinginformation_service_ust_t93\n"
        "zaro_plugin_get_schema_resolver_service_ust_t93\n"
        "zaro_plugin_get_selectlistservice_ust_t93\n"
        "zaro_plugin_get_types\n");
}

TEST_F(Services, AnInstalledTreeRunsFromAnyPlace)
{
    // The tree is renamed after the installation and started through a link outside it. The
    // program therefore has to find its files from its real place, not from the prefix or the
    // link.
    const Outcome outcome = shell("'" TOLVAREN_CMAKE "' --install '" TOLVAREN_BINARY_DIR "' --prefix first"
                                  " && mv first second && ln -s second/bin/tolvaren link && ./link info");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_THAT(outcome.out, AllOf(HasSubstr("product: 33, 3, 6, 0"), HasSubstr("2021_T93.xml*3.0"),
                                   HasSubstr("allowPrinting: true")));

    // It uses the moved tree from above. The failure shows that the module came from there and not
    // from the build directory.
    EXPECT_THAT(shell("rm second/lib/Tolvaren_2021.so && ./link info").err, HasSubstr("cannot load the module"));
}

} // namespace
} // namespace tolvaren::test
