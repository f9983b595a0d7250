#include "normalise/date_words.hpp"

#include <algorithm>
#include <array>

namespace gleaner {

namespace {

struct MonthWord {
    std::string_view word;
    int month;
    // Latin: English registers kept in Latin began the year on 25 March, those of the
    // continent on 1 January.
    bool yearStartUnknown = false;
};

// English with the old abbreviations of the registers, then French, German, Dutch, Spanish,
// Italian, Latin (both the I and the J spellings) and the Scandinavian languages. A spelling
// shared by several languages is listed once.
// clang-format off
constexpr MonthWord kMonthWords[] = {
    {"JANUARY", 1}, {"JAN", 1}, {"JANY", 1}, {"JANRY", 1}, {"JANR", 1}, {"JANUY", 1},
    {"FEBRUARY", 2}, {"FEB", 2}, {"FEBY", 2}, {"FEBRY", 2}, {"FEBR", 2}, {"FEBRU", 2},
    {"MARCH", 3}, {"MAR", 3}, {"MCH", 3},
    {"APRIL", 4}, {"APR", 4}, {"APRL", 4}, {"APL", 4},
    {"MAY", 5},
    {"JUNE", 6}, {"JUN", 6}, {"JNE", 6},
    {"JULY", 7}, {"JUL", 7}, {"JLY", 7},
    {"AUGUST", 8}, {"AUG", 8}, {"AUGT", 8}, {"AUGST", 8},
    {"SEPTEMBER", 9}, {"SEP", 9}, {"SEPT", 9}, {"SEPTR", 9}, {"SEPTBR", 9}, {"SEPBR", 9},
    {"OCTOBER", 10}, {"OCT", 10}, {"OCTR", 10}, {"OCTBR", 10}, {"OCTOB", 10},
    {"NOVEMBER", 11}, {"NOV", 11}, {"NOVR", 11}, {"NOVBR", 11}, {"NOVEMB", 11},
    {"DECEMBER", 12}, {"DEC", 12}, {"DECR", 12}, {"DECBR", 12}, {"DECEMB", 12},
    {"XBER", 12}, {"XBRIS", 12}, {"XBRE", 12},
    // French
    {"JANVIER", 1}, {"JANV", 1}, {"FEVRIER", 2}, {"FEVR", 2}, {"FEV", 2}, {"MARS", 3},
    {"AVRIL", 4}, {"AVR", 4}, {"MAI", 5}, {"JUIN", 6}, {"JUILLET", 7}, {"JUIL", 7},
    {"AOUT", 8}, {"SEPTEMBRE", 9}, {"OCTOBRE", 10}, {"NOVEMBRE", 11}, {"DECEMBRE", 12},
    // German
    {"JANUAR", 1}, {"JAENNER", 1}, {"JANNER", 1}, {"FEBRUAR", 2}, {"MARZ", 3}, {"MAERZ", 3},
    {"JUNI", 6}, {"JULI", 7}, {"OKTOBER", 10}, {"OKT", 10}, {"DEZEMBER", 12}, {"DEZ", 12},
    // Dutch
    {"JANUARI", 1}, {"FEBRUARI", 2}, {"MAART", 3}, {"MEI", 5}, {"AUGUSTUS", 8},
    // Spanish
    {"ENERO", 1}, {"FEBRERO", 2}, {"MARZO", 3}, {"ABRIL", 4}, {"MAYO", 5}, {"JUNIO", 6},
    {"JULIO", 7}, {"AGOSTO", 8}, {"SEPTIEMBRE", 9}, {"SETIEMBRE", 9}, {"OCTUBRE", 10},
    {"NOVIEMBRE", 11}, {"DICIEMBRE", 12},
    // Italian
    {"GENNAIO", 1}, {"FEBBRAIO", 2}, {"APRILE", 4}, {"MAGGIO", 5}, {"GIUGNO", 6},
    {"LUGLIO", 7}, {"SETTEMBRE", 9}, {"OTTOBRE", 10}, {"DICEMBRE", 12},
    // Latin
    {"IANUARIUS", 1, true}, {"JANUARIUS", 1, true}, {"IANUARII", 1, true},
    {"JANUARII", 1, true}, {"FEBRUARIUS", 2, true}, {"FEBRUARII", 2, true},
    {"MARTIUS", 3, true}, {"MARTII", 3, true}, {"APRILIS", 4},
    {"MAIUS", 5}, {"MAII", 5}, {"IUNIUS", 6}, {"JUNIUS", 6}, {"IUNII", 6}, {"JUNII", 6},
    {"IULIUS", 7}, {"JULIUS", 7}, {"IULII", 7}, {"JULII", 7}, {"AUGUSTI", 8},
    {"SEPTEMBRIS", 9}, {"OCTOBRIS", 10}, {"NOVEMBRIS", 11}, {"DECEMBRIS", 12},
    {"JANUARIJ", 1, true}, {"IANUARIJ", 1, true}, {"FEBRUARIJ", 2, true},
    {"MARTIJ", 3, true}, {"MAJI", 5}, {"MAIJ", 5}, {"JUNIJ", 6}, {"IUNIJ", 6}, {"JULIJ", 7}, {"IULIJ", 7},
    // Swedish, Danish, Norwegian, Icelandic (accents taken off: agust)
    {"MARTS", 3}, {"MAJ", 5}, {"DESEMBER", 12}, {"DES", 12}, {"AGUST", 8},
};
// clang-format on

struct QualifierWord {
    std::string_view word;
    DateQualifier code;
};

constexpr QualifierWord kQualifierWords[] = {
    {"ABOUT", DateQualifier::About},     {"ABT", DateQualifier::About},
    {"CIRCA", DateQualifier::About},     {"CA", DateQualifier::About},
    {"ESTIMATED", DateQualifier::About}, {"EST", DateQualifier::About},
    {"UM", DateQualifier::About},        {"VERS", DateQualifier::About},
    {"BEFORE", DateQualifier::Before},   {"BEF", DateQualifier::Before},
    {"VOR", DateQualifier::Before},      {"AVANT", DateQualifier::Before},
    {"AFTER", DateQualifier::After},     {"AFT", DateQualifier::After},
    {"NACH", DateQualifier::After},      {"APRES", DateQualifier::After},
    {"AROUND", DateQualifier::About},    {"APPROXIMATELY", DateQualifier::About},
    {"APPROX", DateQualifier::About},    {"CIRCITER", DateQualifier::About},
    {"OMKRING", DateQualifier::About},   {"OMKR", DateQualifier::About},
    {"ONGEVEER", DateQualifier::About},  {"ETWA", DateQualifier::About},
    {"ENVIRON", DateQualifier::About},   {"HACIA", DateQualifier::About},
    {"BY", DateQualifier::Before},       {"PRE", DateQualifier::Before},
    {"ANTE", DateQualifier::Before},     {"POST", DateQualifier::After},
};

struct DatePhrase {
    std::array<std::string_view, 2> words;  // an empty word ends a shorter phrase
    PhraseMeaning meaning;
};

// Words after a date that say how it is meant: "1718 or thereabouts", "24 March 1739 O.S.".
constexpr DatePhrase kPhrases[] = {
    {{"OR", "THEREABOUTS"}, PhraseMeaning::About},  {{"OR", "THEREABOUT"}, PhraseMeaning::About},
    {{"O", "S"}, PhraseMeaning::OldStyle},          {{"OS"}, PhraseMeaning::OldStyle},
    {{"OLD", "STYLE"}, PhraseMeaning::OldStyle},    {{"OLD", "STILE"}, PhraseMeaning::OldStyle},
    {{"STILO", "VETERI"}, PhraseMeaning::OldStyle}, {{"ST", "V"}, PhraseMeaning::OldStyle},
    {{"N", "S"}, PhraseMeaning::NewStyle},          {{"NS"}, PhraseMeaning::NewStyle},
    {{"NEW", "STYLE"}, PhraseMeaning::NewStyle},    {{"NEW", "STILE"}, PhraseMeaning::NewStyle},
    {{"STILO", "NOVO"}, PhraseMeaning::NewStyle},   {{"ST", "N"}, PhraseMeaning::NewStyle},
    {{"OLDSTILE"}, PhraseMeaning::OldStyle},        {{"OLDSTYLE"}, PhraseMeaning::OldStyle},
    {{"NEWSTILE"}, PhraseMeaning::NewStyle},        {{"NEWSTYLE"}, PhraseMeaning::NewStyle},
};

constexpr std::string_view kEventWords[] = {
    "B",        "BN",        "BORN",       "BAP",        "BAPT",      "BAPTD",      "BAPTIZED",
    "BAPTISED", "BP",        "BPT",        "CHR",        "CHRD",      "CHRISTENED", "BUR",
    "BURD",     "BURIED",    "D",          "DIED",       "DECD",      "DECEASED",   "OB",
    "OBT",      "OBIIT",     "NAT",        "NATUS",      "NATA",      "BAPTIZATUS", "BAPTIZATA",
    "SEPULTUS", "SEPULTA",   "GEB",        "GEBOREN",    "GEST",      "GESTORBEN",  "GET",
    "GETAUFT",  "BEGR",      "BEGRABEN",   "BEERDIGT",   "NE",        "NEE",        "DECEDE",
    "DECEDEE",  "BAPTISE",   "BAPTISEE",   "INHUME",     "INHUMEE",   "GEDOOPT",    "OVERLEDEN",
    "OVERL",    "BEGRAVEN",  "FODD",       "DOD",        "DOPT",      "BEGRAVD",    "FODT",
    "NACIDO",   "NACIDA",    "BAUTIZADO",  "BAUTIZADA",  "FALLECIDO", "FALLECIDA",  "NATO",
    "MORTO",    "MORTA",     "BATTEZZATO", "BATTEZZATA", "DOPTES",    "FODDES",     "DOEPT",
    "FODDE",    "BEGRAFVEN", "BAPTIZ",     "SEPULT",     "OBIT",      "BEGRAVET",   "DOBT",
    "DODE",     "JORDET",    "BEGROEVEN",  "CHRISTNED",  "BAPTIZD",   "BURYED",     "BORNE",
};

constexpr std::string_view kWeekdays[] = {
    "MONDAY",    "TUESDAY",  "WEDNESDAY", "THURSDAY", "FRIDAY",   "SATURDAY", "SUNDAY",
    "MON",       "TUE",      "TUES",      "WED",      "THU",      "THUR",     "THURS",
    "FRI",       "SAT",      "SUN",       "MONTAG",   "DIENSTAG", "MITTWOCH", "DONNERSTAG",
    "FREITAG",   "SAMSTAG",  "SONNABEND", "SONNTAG",  "LUNDI",    "MARDI",    "MERCREDI",
    "JEUDI",     "VENDREDI", "SAMEDI",    "DIMANCHE", "MAANDAG",  "DINSDAG",  "WOENSDAG",
    "DONDERDAG", "VRIJDAG",  "ZATERDAG",  "ZONDAG",   "LUNES",    "MARTES",   "MIERCOLES",
    "JUEVES",    "VIERNES",  "SABADO",    "DOMINGO",  "LUNEDI",   "MARTEDI",  "MERCOLEDI",
    "GIOVEDI",   "VENERDI",  "SABATO",    "DOMENICA", "MANDAG",   "TIRSDAG",  "TISDAG",
    "ONSDAG",    "TORSDAG",  "FREDAG",    "LORDAG",   "SONDAG",
};

constexpr std::string_view kFillerWords[] = {
    "THE",    "OF",   "DAY",   "ON",  "IN",    "YE",   "YEAR",   "OUR", "LORD", "AD",   "ANNO",
    "DOMINI", "DOM",  "DNI",   "DE",  "DEL",   "DEN",  "DER",    "DU",  "LE",   "LA",   "EL",
    "IL",     "DI",   "AM",    "IM",  "JAHRE", "DIE",  "MENSIS", "OP",  "L",    "AN",   "VOM",
    "DEM",    "AO",   "DA",    "ANO", "ANNEE", "ADDI", "ADI",    "HET", "JAAR", "JAHR", "ANNI",
    "AR",     "ARET", "AARET", "AAR", "Y",     "EN",   "MES",
};

// A month given by its number: 3rd mo., 11th month, 1 m.
constexpr std::string_view kMonthCountWords[] = {"MO", "MONTH", "MOS", "M", "MONTHS"};

constexpr std::string_view kOrdinalEndings[] = {
    "ST", "ND", "RD", "TH", "D", "ER", "E", "EN", "DE", "DEN", "STE", "TEN", "TER", "O", "A",
};

constexpr std::string_view kNumberedMonthEndings[] = {"BER", "BRIS", "BRE", "BR"};

template <std::size_t N>
bool listed(const std::string_view (&words)[N], std::string_view word) {
    return std::find(std::begin(words), std::end(words), word) != std::end(words);
}

// Code page 437 letters 128-165 without their accents, in capitals ('\0' for a sign).
using namespace std::string_view_literals;
constexpr std::string_view kFoldedHighLetters = "CUEAAAACEEEIIIAAEAAOOOUUYOU\0\0\0\0\0AIOUNN"sv;
static_assert(kFoldedHighLetters.size() == 38);

}  // namespace

char foldDateLetter(char c) {
    const auto code = static_cast<unsigned char>(c);
    if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
    if (code >= 128 && code < 128 + kFoldedHighLetters.size()) {
        const char folded = kFoldedHighLetters[code - 128];
        if (folded != '\0') return folded;
    }
    return c;
}

std::optional<int> monthOfWord(std::string_view word) {
    for (const MonthWord& entry : kMonthWords) {
        if (entry.word == word) return entry.month;
    }
    return std::nullopt;
}

bool yearStartUnknown(std::string_view word) {
    for (const MonthWord& entry : kMonthWords) {
        if (entry.word == word) return entry.yearStartUnknown;
    }
    return false;
}

std::optional<int> numberedMonth(int number, std::string_view ending) {
    if (number < 7 || number > 10 || !listed(kNumberedMonthEndings, ending)) return std::nullopt;
    return number + 2;
}

std::optional<DateQualifier> qualifierOfWord(std::string_view word) {
    for (const QualifierWord& entry : kQualifierWords) {
        if (entry.word == word) return entry.code;
    }
    return std::nullopt;
}

bool isEventWord(std::string_view word) { return listed(kEventWords, word); }
bool isWeekday(std::string_view word) { return listed(kWeekdays, word); }
bool isFillerWord(std::string_view word) { return listed(kFillerWords, word); }
bool isOrdinalEnding(std::string_view word) { return listed(kOrdinalEndings, word); }
bool isMonthCountWord(std::string_view word) { return listed(kMonthCountWords, word); }

std::size_t phraseAt(const std::vector<std::string_view>& words, PhraseMeaning& meaning) {
    std::size_t longest = 0;
    for (const DatePhrase& phrase : kPhrases) {
        std::size_t n = 0;
        while (n < phrase.words.size() && !phrase.words[n].empty()) ++n;
        if (n <= longest || n > words.size()) continue;
        if (std::equal(phrase.words.begin(), phrase.words.begin() + static_cast<std::ptrdiff_t>(n),
                       words.begin())) {
            longest = n;
            meaning = phrase.meaning;
        }
    }
    return longest;
}

}  // namespace gleaner
