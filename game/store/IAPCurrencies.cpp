/*
 * Supplies the symbol text to print beside a price for a currency code: one list of code and
 * symbol pairs, built as a constant and shared by reference with its callers.
 */
#include "game/store/IAPController.h"

namespace game {

// Built once, on first use. Arabic-script symbols end in a right-to-left mark and most in a blank, so
// the number stands apart from them.
const std::vector<std::pair<std::string, std::string>>& IAPController::Currencies() {
    // The pairs stand in alphabetical order of code and no code occurs twice; keep both when
    // adding one. A vector of pairs has no lookup by key, so a caller has to scan it and decide
    // for itself what to print for a code that is not listed. Searching from symbol to code does
    // not work, since "$" alone stands for USD, CAD, AUD and several more. Some entries, such as
    // ETB and MOP, use the code itself as the symbol. The mark is written as an escape because it
    // would be invisible in an editor.
    static const std::vector<std::pair<std::string, std::string>> table{
        {"AED", "د.إ.\u200F"},  {"AFN", "؋ "},          {"ALL", "Lek"},         {"AMD", "դր."},
        {"ARS", "$"},           {"AUD", "$"},           {"AZN", "man."},        {"BAM", "KM"},
        {"BDT", "৳"},           {"BGN", "лв."},         {"BHD", "د.ب.\u200F "}, {"BND", "$"},
        {"BOB", "Bs"},          {"BRL", "R$"},          {"BYR", "р."},          {"BZD", "BZ$"},
        {"CAD", "$"},           {"CHF", "fr."},         {"CLP", "$"},           {"CNY", "¥"},
        {"COP", "$"},           {"CRC", "₡"},           {"CSD", "Din."},        {"CZK", "Kč"},
        {"DKK", "kr."},         {"DOP", "RD$"},         {"DZD", "DZD"},         {"EEK", "kr"},
        {"EGP", "ج.م.\u200F "}, {"ETB", "ETB"},         {"EUR", "€"},           {"GBP", "£"},
        {"GEL", "Lari"},        {"GTQ", "Q"},           {"HKD", "HK$"},         {"HNL", "L."},
        {"HRK", "kn"},          {"HUF", "Ft"},          {"IDR", "Rp"},          {"ILS", "₪"},
        {"INR", "₹"},           {"IQD", "د.ع.\u200F "}, {"IRR", "ريال "},       {"ISK", "kr."},
        {"JMD", "J$"},          {"JOD", "د.ا.\u200F "}, {"JPY", "¥"},           {"KES", "S"},
        {"KGS", "сом"},         {"KHR", "៛"},           {"KRW", "₩"},           {"KWD", "د.ك.\u200F "},
        {"KZT", "Т"},           {"LAK", "₭"},           {"LBP", "ل.ل.\u200F "}, {"LKR", "රු."},
        {"LTL", "Lt"},          {"LVL", "Ls"},          {"LYD", "د.ل.\u200F "}, {"MAD", "د.م.\u200F "},
        {"MKD", "ден."},        {"MNT", "₮"},           {"MOP", "MOP"},         {"MVR", "ރ."},
        {"MXN", "$"},           {"MYR", "RM"},          {"NIO", "N"},           {"NOK", "kr"},
        {"NPR", "रु"},           {"NZD", "$"},           {"OMR", "ر.ع.\u200F "}, {"PAB", "B/."},
        {"PEN", "S/."},         {"PHP", "PhP"},         {"PKR", "Rs"},          {"PLN", "zł"},
        {"PYG", "Gs"},          {"QAR", "ر.ق.\u200F "}, {"RON", "lei"},         {"RSD", "Din."},
        {"RUB", "р."},          {"RWF", "RWF"},         {"SAR", "ر.س.\u200F "}, {"SEK", "kr"},
        {"SGD", "$"},           {"SYP", "ل.س.\u200F "}, {"THB", "฿"},           {"TJS", "т.р."},
        {"TMT", "m."},          {"TND", "د.ت.\u200F "}, {"TRY", "TL"},          {"TTD", "TT$"},
        {"TWD", "NT$"},         {"UAH", "₴"},           {"USD", "$"},           {"UYU", "$U"},
        {"UZS", "so'm"},        {"VEF", "Bs. F."},      {"VND", "₫"},           {"XOF", "XOF"},
        {"YER", "ر.ي.\u200F "}, {"ZAR", "R"},           {"ZWL", "Z$"},
    };
    // The table is a function-local static, so the reference stays valid until static objects are
    // destroyed at program exit.
    return table;
}

}  // namespace game
