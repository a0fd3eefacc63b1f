/*
 * Drives the link between the host and the report library: the command line gives the document's
 * name, from which the File values are derived, and values set by the host take precedence. This
 * state is global to the process, so the fixture resets it before and after each test.
 */
#include <gmock/gmock.h>

#include "qorrtfx/host.h"
#include "suite/qorrtfx.h"

namespace {

class HostLink : public testing::Test {
protected:
    HostLink() { qorrtfx::Reset(); }
    ~HostLink() override { qorrtfx::Reset(); }

    static std::string Value(const char* key, int size = 256) {
        // The filling shows a missing terminator, since the question marks would then end up in
        // the result.
        std::string buffer(size, '?');
        QORRTFX_GetValue(key, buffer.data(), size);
        return buffer.substr(0, buffer.find('\0'));
    }
};

TEST_F(HostLink, FileValuesFollowTheDocumentsName) {
    // The name itself contains quotes, even a pair with a blank between them as if a new argument
    // began. Of its dots only the last starts the extension, and below, the dot of the folder a.b
    // starts none.
    ASSERT_EQ(QORRTFX_Init(R"("libtolmar6.so" "/a.b/Haus "Ost" "2".v1.xml" /noform)"), 1);
    EXPECT_EQ(Value("File/dpfe"), R"(/a.b/Haus "Ost" "2".v1.xml)");
    EXPECT_EQ(Value("File/dpf"), R"(/a.b/Haus "Ost" "2".v1)");
    EXPECT_EQ(Value("File/fe"), R"(Haus "Ost" "2".v1.xml)");
    EXPECT_EQ(Value("File/f"), R"(Haus "Ost" "2".v1)");

    ASSERT_EQ(QORRTFX_Init(R"("libtolmar6.so" "/a.b/job")"), 1);
    EXPECT_EQ(Value("File/dpf"), "/a.b/job");
}

TEST_F(HostLink, ACommandLineWithoutADocumentIsRefused) {
    for (const char* line : {"", "a b", R"("module")", R"("module" "")", R"("module" "open)"}) {
        EXPECT_EQ(QORRTFX_Init(line), 0) << line;
    }
    EXPECT_EQ(QORRTFX_Init(nullptr), 0);
}

TEST_F(HostLink, WhatTheHostSetsHoldsUntilReset) {
    qorrtfx::SetHostValue("File/dpf", "/out/job");
    qorrtfx::SetHostValue("Option/Quick", "12");
    qorrtfx::SetHostValue("Projekt", "Müller");
    // Init comes after the host's values on purpose: it must not replace File/dpf with /in/job.
    QORRTFX_Init(R"("module" "/in/job.xml")");
    EXPECT_EQ(Value("File/dpf"), "/out/job");
    // Without a buffer the value comes back as a number.
    EXPECT_EQ(QORRTFX_GetValue("Option/Quick", nullptr, 0), 12);
    // The terminator takes one of the three bytes, and "Mü" needs three for itself.
    EXPECT_EQ(Value("Projekt", 3), "M");  // half an umlaut would fit
    EXPECT_EQ(Value("Projekt", 4), "Mü");

    qorrtfx::Reset();
    EXPECT_EQ(Value("Projekt"), "");
    EXPECT_EQ(Value("KX-Version/qorrtfx"), "V2.0");
}

TEST_F(HostLink, ProgressReachesTheListener) {
    testing::MockFunction<void(int, int, std::string_view)> listener;
    // Exactly one call is expected, so the progress reported before a listener is set must be
    // dropped, not delivered later.
    EXPECT_CALL(listener, Call(40, 100, "p"));
    QORRTFX_Progress(1, 100, "p");
    qorrtfx::SetProgressListener(listener.AsStdFunction());
    QORRTFX_Progress(40, 100, "p");
}

}  // namespace
