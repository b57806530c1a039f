#pragma once

#include <QString>

#include <optional>

namespace nominatim {

// The languages an answer can be asked in. A stored answer keeps the member's
// index, so the order never changes: members are only ever added at the end.
enum class Locale : int {
    AB, AA, AF, AK, SQ, AM, AR, AN, HY, AS, AV, AE, AY, AZ, BM, BA, EU, BE, BN, BI, BS, BR, BG, MY, CA, CH, CE,
    NY, ZH, CU, CV, KW, CO, CR, HR, CS, DA, DV, NL, DZ, EN, EO, ET, EE, FO, FJ, FI, FR, FY, FF, GD, GL, LG, KA,
    DE, EL, KL, GN, GU, HT, HA, HE, HZ, HI, HO, HU, IS, IO, IG, ID, IA, IE, IU, IK, GA, IT, JA, JV, KN, KR, KS,
    KK, KM, KI, RW, KY, KV, KG, KO, KJ, KU, LO, LA, LV, LI, LN, LT, LU, LB, MK, MG, MS, ML, MT, GV, MI, MR, MH,
    MN, NA, NV, ND, NR, NG, NE, NO, NB, NN, II, OC, OJ, OR, OM, OS, PI, PS, FA, PL, PT, PA, QU, RO, RM, RN, RU,
    SE, SM, SG, SA, SC, SR, SN, SD, SI, SK, SL, SO, ST, ES, SU, SW, SS, SV, TL, TY, TG, TA, TT, TE, TH, BO, TI,
    TO, TS, TN, TR, TK, TW, UG, UK, UR, UZ, VE, VI, VO, WA, CY, WO, XH, YI, YO, ZA, ZU,
};

inline constexpr int kLocaleCount = 183;

// The member's two-letter code in lower case ("en").
QString localeCode(Locale locale);
// "Locale.en".
QString localeText(Locale locale);
// The member of a language code in either case ("fr", "FR"); none for a code
// that is not listed.
std::optional<Locale> localeOfCode(const QString &code);
// The member at `index`; none outside the list.
std::optional<Locale> localeAt(qint64 index);

} // namespace nominatim
