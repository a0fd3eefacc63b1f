#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "statics/loads/lasten.h"

namespace tolmar {

/// The loads of one beam system by kind, each kind in the order in which it was added.
class C1LastTr {
public:
    /// The adders check nothing. The load case comes first, then the span.
    void AddTrapez(int Lf, int Feld, double a, double b, double q1, double q2, std::string Text,
                   int Typ);
    void AddNormal(int Lf, int Feld, double a, double b, double N1, double N2, std::string Text);
    void AddEinzel(int Lf, int Feld, double c, double P, std::string Text, int Typ);
    void AddMoment(int Lf, int Feld, double d, double M, std::string Text);
    void AddTemp(int Lf, int Feld, double a, double b, double Ke, std::string Text);
    void AddSts(int Lf, int Feld, double ds, std::string Text);

    /// Copy out load n of a kind, counted from 1, or a cleared record when there is none. True when
    /// the load exists and has a value of at least 1e-6; a temperature load needs no value.
    bool GetTrapez(int n, C1TrapezLast& last) const;
    bool GetNormal(int n, C1NormalKraft& last) const;
    bool GetEinzel(int n, C1EinzelLast& last) const;
    bool GetMoment(int n, C1MomentLast& last) const;
    bool GetTemp(int n, C1TempLast& last) const;
    bool GetSts(int n, C1StsLast& last) const;

    /// Appends the line loads and the point loads of one load case.
    void GetLastfall(int Lf, std::vector<C1TrapezLast>& trapez,
                     std::vector<C1EinzelLast>& einzel) const;

    /// Follows the deletion of a span: its loads go and the later spans move up. Settlements belong
    /// to supports, so they are only renumbered.
    void DeleteFeld(int Feld);

    void DeleteLastfall(int Lf);
    void DeleteLastfallTrapez(int Lf);
    void DeleteLastfallNormal(int Lf);
    void DeleteLastfallEinzel(int Lf);
    void DeleteLastfallMoment(int Lf);
    void DeleteLastfallTemp(int Lf);
    void DeleteLastfallSts(int Lf);

    void RemoveAll();
    void RemoveAllTrapez() { m_Trapez.clear(); }
    void RemoveAllNormal() { m_Normal.clear(); }
    void RemoveAllEinzel() { m_Einzel.clear(); }
    void RemoveAllMoment() { m_Moment.clear(); }
    void RemoveAllTemp() { m_Temp.clear(); }
    void RemoveAllSts() { m_Sts.clear(); }

    /// Lists all loads but the settlements; a null file takes nothing.
    void Dump(std::FILE* file, const std::string& name) const;

    std::vector<C1NormalKraft> m_Normal;
    std::vector<C1TrapezLast> m_Trapez;
    std::vector<C1EinzelLast> m_Einzel;
    std::vector<C1MomentLast> m_Moment;
    std::vector<C1TempLast> m_Temp;
    std::vector<C1StsLast> m_Sts;
};

}  // namespace tolmar
