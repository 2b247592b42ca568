/*
 * Runs the stored fuzzing inputs through the target that belongs to their folder and expects no
 * exception; a failure shows the path of the input.
 */
#include "fuzz/targets.h"
#include "tests/support/files.h"

#include <gtest/gtest.h>

namespace tolvaren::fuzz {
namespace {

TEST(FuzzCorpus, NoInputFailsAgain)
{
    for (const auto& [folder, target] :
         {std::pair("declaration", &tryDeclaration), {"template", &tryTemplate}, {"value", &tryValue}}) {
        for (const auto& file : std::filesystem::directory_iterator(test::sourcePath("fuzz/corpus") / folder)) {
            EXPECT_NO_THROW(target(platform::readFile(file))) << file.path();
        }
    }
}

} // namespace
} // namespace tolvaren::fuzz
