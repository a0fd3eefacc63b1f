/*
 * Runs one job in a folder of its own and keeps the outcome, the result document and the lines of
 * the RTF output, which the other methods query.
 */
#include "support/job_run.h"

#include "support/rtf.h"
#include "support/session.h"

namespace support {

JobRun::JobRun(const char* module, const std::string& input) {
    const std::string job = m_folder.Write("job.xml", support::Job(module, input));
    outcome = RunTolmar({"--out", m_folder.Path(), job});
    // After a failed run there is no document and no line, so Gruppe returns 0 and Count finds
    // nothing.
    if (outcome.exitCode != 0) return;
    const std::string results = m_folder / "job.result.xml";
    m_document = std::make_unique<kxdom::Document>(Read(results), results);
    lines = RtfLines(Read(m_folder / "job.rtf"));
}

KXElement JobRun::Gruppe(const char* tag) const {
    if (!m_document) return 0;
    return KXDOM_FindFirstChild(
        KXDOM_FindFirstChild(KXDOM_FindFirstChild(m_document->Root(), "result"), tag), "gruppe");
}

double JobRun::Value(const char* tag, const char* element, const char* key, int n) const {
    KXElement child = KXDOM_FindFirstChild(Gruppe(tag), element);
    // Counts from zero: n = 2 takes two steps to the third such child, and the walk ends early
    // when there are fewer.
    for (int i = 0; i < n && child != 0; ++i) child = KXDOM_FindNextChild(child, element);
    return KXDOM_GetDouble(child, key);
}

int JobRun::Children(const char* tag, const char* element) const {
    int count = 0;
    for (KXElement child = KXDOM_FindFirstChild(Gruppe(tag), element); child != 0;
         child = KXDOM_FindNextChild(child, element)) {
        ++count;
    }
    return count;
}

bool JobRun::Marked(const char* tag) const {
    return KXDOM_GetInt(Gruppe(tag), "fehler") == 1;
}

int JobRun::Count(const std::string& piece) const {
    int count = 0;
    // Searches line by line, so a piece that runs across two lines is not found. The qualifier is
    // needed because the member hides the free function.
    for (const std::string& line : lines) count += support::Count(line, piece);
    return count;
}

// Inserts keys and content as they are, so the caller supplies quotes and escapes.
std::string OneItem(const char* tag, const std::string& keys, const std::string& inside) {
    return "<" + std::string(tag) + "><gruppe name='P' " + keys + ">" + inside + "</gruppe></" +
           tag + ">";
}

}  // namespace support
