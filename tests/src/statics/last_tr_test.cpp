/*
 * Checks how the load store C1LastTr adds, hands out, deletes, extracts and dumps its loads. A
 * helper puts one load of each of six kinds into a store, and the tests then compare the store's
 * public lists by the span of each load. Settlements are checked apart from the other five kinds,
 * because deleting a span and dumping treat them differently.
 */
#include "statics/loads/last_tr.h"

#include <gmock/gmock.h>

#include "support/files.h"

namespace tolmar {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

void AddOneOfEachKind(C1LastTr& store, int Lf, int Feld) {
    store.AddTrapez(Lf, Feld, 0.5, 2.0, 3.0, 4.0, "q", -2);
    store.AddNormal(Lf, Feld, 1.0, 1.5, -20.0, -30.0, "N");
    store.AddEinzel(Lf, Feld, 1.25, 12.0, "P", 3);
    store.AddMoment(Lf, Feld, 2.5, -7.0, "M");
    store.AddTemp(Lf, Feld, 0.0, 4.0, 25.0, "T");
    store.AddSts(Lf, Feld, 1.5, "s");
}

// Keeps the order of the list, so a comparison also shows that the remaining loads have not
// changed places.
template <typename Last>
std::vector<int> Spans(const std::vector<Last>& lasten) {
    std::vector<int> spans;
    for (const Last& last : lasten) spans.push_back(last.Feld);
    return spans;
}

/// The spans that carry loads, for each kind but the settlements.
std::vector<std::vector<int>> SpansByKind(const C1LastTr& store) {
    return {Spans(store.m_Trapez), Spans(store.m_Normal), Spans(store.m_Einzel),
            Spans(store.m_Moment), Spans(store.m_Temp)};
}

TEST(LastTr, GettersCountFromOneAndClearTheRecordOutsideTheStore) {
    C1LastTr store;
    AddOneOfEachKind(store, 7, 2);
    C1TrapezLast last;
    ASSERT_TRUE(store.GetTrapez(1, last));
    EXPECT_THAT(std::tie(last.Lf, last.Feld, last.Text, last.Typ), FieldsAre(7, 2, "q", -2));
    for (const int n : {0, 2}) {
        // Fills the record again, so that each failing call has something to clear. The display
        // code goes from -2 back to 1, not to 0.
        store.GetTrapez(1, last);
        EXPECT_FALSE(store.GetTrapez(n, last));
        EXPECT_THAT(std::tie(last.Lf, last.q2, last.Text, last.Typ), FieldsAre(0, 0.0, "", 1));
    }
}

TEST(LastTr, ALoadWithoutValueIsHandedOutButDoesNotCount) {
    C1LastTr store;
    // The size decides, not the sign: 5e-7 is too small to count, -1e-6 is enough.
    store.AddTrapez(1, 1, 0.0, 2.0, 0.0, 5e-7, "", 1);
    store.AddTrapez(1, 1, 0.0, 2.0, 0.0, -1e-6, "", 1);
    store.AddTemp(1, 1, 0.0, 2.0, 0.0, "");
    C1TrapezLast trapez;
    C1TempLast temp;
    EXPECT_FALSE(store.GetTrapez(1, trapez));
    EXPECT_EQ(trapez.q2, 5e-7);
    EXPECT_TRUE(store.GetTrapez(2, trapez));
    // A temperature load counts even with a value of 0.
    EXPECT_TRUE(store.GetTemp(1, temp));
}

TEST(LastTr, DeletingASpanDropsItsLoadsButKeepsTheSettlements) {
    C1LastTr store;
    for (const int Feld : {3, 2, 1}) AddOneOfEachKind(store, 1, Feld);
    store.DeleteFeld(2);
    // The loads of span 2 are gone and those of span 3 have become loads of span 2.
    EXPECT_THAT(SpansByKind(store), testing::Each(ElementsAre(2, 1)));
    // The settlement of span 3 moves to span 2 as well, where the old one has stayed, hence the
    // two.
    EXPECT_THAT(Spans(store.m_Sts), ElementsAre(2, 2, 1));
}

TEST(LastTr, ALoadCaseIsExtractedAndDeletedAsAWhole) {
    C1LastTr store;
    AddOneOfEachKind(store, 2, 1);
    AddOneOfEachKind(store, 1, 2);
    AddOneOfEachKind(store, 2, 3);
    std::vector<C1TrapezLast> trapez(1);
    std::vector<C1EinzelLast> einzel;
    store.GetLastfall(2, trapez, einzel);
    // The blank record of span 0 that was in the list beforehand is still there: extraction
    // appends.
    EXPECT_THAT(Spans(trapez), ElementsAre(0, 1, 3));
    EXPECT_THAT(Spans(einzel), ElementsAre(1, 3));

    store.DeleteLastfall(2);
    // Deleting a case leaves the span numbers alone and, unlike deleting a span, takes the
    // settlements along.
    EXPECT_THAT(SpansByKind(store), testing::Each(ElementsAre(2)));
    EXPECT_THAT(Spans(store.m_Sts), ElementsAre(2));
}

TEST(LastTr, DumpListsEveryKindButTheSettlements) {
    C1LastTr store;
    AddOneOfEachKind(store, 7, 2);
    // The dump has its own order of kinds and numbers the loads from 0, while the getters count
    // from 1.
    EXPECT_EQ(support::Printed([&](std::FILE* file) { store.Dump(file, "Pos 1"); }),
              "C1LastTr-Dump Pos 1\n"
              "Trapez: i= 0, Lf= 7, Feld= 2, a= 0.50, b= 2.00, q1=    3.00, q2=    4.00\n"
              "Einzel: i= 0, Lf= 7, Feld= 2, c= 1.25, P=   12.00\n"
              "Moment: i= 0, Lf= 7, Feld= 2, d= 2.50, M=   -7.00\n"
              "Normal: i= 0, Lf= 7, Feld= 2, a= 1.00, b= 1.50, N1=  -20.00, N2=  -30.00\n"
              "Temperatur: i= 0, Lf= 7, Feld= 2, a= 0.00, b= 4.00, Ke=25.00000 \n");
    store.RemoveAll();
    EXPECT_EQ(support::Printed([&](std::FILE* file) { store.Dump(file, "leer"); }),
              "C1LastTr-Dump leer\n");
}

}  // namespace
}  // namespace tolmar
