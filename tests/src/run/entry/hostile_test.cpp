/*
 * Replaces one attribute value at a time in seven example jobs by zero, negative, tiny, huge,
 * textual or empty input, and requires that the run breaks no promise and takes less than a second
 * of processor time.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "support/promises.h"

namespace {

class HostileInput : public testing::TestWithParam<const char*> {};

TEST_P(HostileInput, WhateverStandsInAnyKeyTheJobEndsSoonAndKeepsItsPromises) {
    const std::string example =
        support::Read(support::SourceFile("examples/" + std::string(GetParam()) + ".xml"));
    int jobs = 0;
    // The search starts at the job element, so attributes of an XML declaration before it keep
    // their values.
    for (auto key = example.find("=\"", example.find("<job")); key != example.npos;
         key = example.find("=\"", key + 1)) {
        const std::size_t start = key + 2;
        for (const char* value : {"0", "-1", "1e-12", "1e9", "1e300", "-1e300", "Text", ""}) {
            std::string xml = example;
            xml.replace(start, xml.find('"', start) - start, value);
            SCOPED_TRACE(xml.substr(xml.rfind(' ', key), 40));
            const std::clock_t before = std::clock();  // processor time: the machine may be busy
            ASSERT_EQ(support::BrokenPromise(xml, false), "");
            ASSERT_LT(std::clock() - before, CLOCKS_PER_SEC);
            ++jobs;
        }
    }
    // At eight runs per key this takes at least 26 keys, so a search that finds nothing cannot
    // pass.
    EXPECT_GT(jobs, 200);
}

INSTANTIATE_TEST_SUITE_P(Examples, HostileInput,
                         testing::Values("m3-gewoelbe", "m4-flachsturz", "m5-sturz",
                                         "m6-ringbalken", "m7-bewehrtes-mauerwerk",
                                         "m8-auflagerpressung", "m9-teilflaechenpressung"));

}  // namespace
