// A small evaluator of the plural rules' C expressions: n, whole numbers, parentheses, ! and the
// binary operators from * down to ?:, with C's precedence. A division by zero counts as 0.
#include "plural_rule.h"

#include <cctype>
#include <utility>

namespace pilvo {
namespace {

using Number = unsigned long;

// Parses and computes in a single walk over the text, with at_ as the cursor the methods share.
// conditional calls binary, which goes one level of kLevels tighter per call until it reaches
// unary, and unary returns to conditional for a parenthesis. An error only sets failed_, and value
// discards the number at the end. The cursor is never reset, so each count needs a new Evaluation,
// which is how PluralRule uses it.
class Evaluation {
public:
    Evaluation(std::string_view text, Number n) : text_(text), n_(n) {}

    // The value of the whole text; none when anything is left over or out of place.
    std::optional<Number> value() {
        const Number v = conditional();
        skipBlanks();
        if (failed_ || at_ != text_.size()) return std::nullopt;
        return v;
    }

private:
    Number conditional() {
        const Number test = binary(0);
        if (!accept("?")) return test;
        // Both branches are read whatever the test gave, because reading is what moves the cursor.
        // The last one takes in a further ?:, so "n==1 ? 0 : n<5 ? 1 : 2" gives 1 for a count of
        // 3.
        const Number yes = conditional();
        if (!accept(":")) failed_ = true;
        const Number no = conditional();
        return test != 0 ? yes : no;
    }

    // Operators by precedence, lowest first.
    static constexpr std::string_view kLevels[][4] = {
        {"||"}, {"&&"}, {"==", "!="}, {"<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"},
    };

    Number binary(std::size_t level) {
        if (level == std::size(kLevels)) return unary();
        Number left = binary(level + 1);
        for (;;) {
            std::string_view op;
            for (std::string_view candidate : kLevels[level]) {
                if (!candidate.empty() && accept(candidate)) {
                    op = candidate;
                    break;
                }
            }
            if (op.empty()) return left;
            // The right side comes from the next tighter level, so operators of one level group
            // from the left: 9-3-2 is 6-2, or 4. It is worked out even where C would skip it after
            // || or &&.
            left = apply(op, left, binary(level + 1));
        }
    }

    // Number is unsigned, so subtraction wraps: 1-2 gives the largest Number, not -1.
    static Number apply(std::string_view op, Number a, Number b) {
        if (op == "||") return a != 0 || b != 0;
        if (op == "&&") return a != 0 && b != 0;
        if (op == "==") return a == b;
        if (op == "!=") return a != b;
        if (op == "<=") return a <= b;
        if (op == ">=") return a >= b;
        if (op == "<") return a < b;
        if (op == ">") return a > b;
        if (op == "+") return a + b;
        if (op == "-") return a - b;
        if (op == "*") return a * b;
        if (op == "/") return b == 0 ? 0 : a / b;
        return b == 0 ? 0 : a % b;
    }

    Number unary() {
        if (accept("!")) return unary() == 0;
        if (accept("(")) {
            const Number v = conditional();
            if (!accept(")")) failed_ = true;
            return v;
        }
        if (accept("n")) return n_;
        skipBlanks();
        if (at_ == text_.size() || !std::isdigit(static_cast<unsigned char>(text_[at_]))) {
            failed_ = true;
            return 0;
        }
        Number v = 0;
        while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_])))
            v = v * 10 + static_cast<Number>(text_[at_++] - '0');
        return v;
    }

    // Takes the token if it comes next; "<" is not taken from "<=", nor "!" from "!=".
    bool accept(std::string_view token) {
        skipBlanks();
        if (text_.substr(at_, token.size()) != token) return false;
        const char after = at_ + token.size() < text_.size() ? text_[at_ + token.size()] : '\0';
        if ((token == "<" || token == ">" || token == "!") && after == '=') return false;
        at_ += token.size();
        return true;
    }

    void skipBlanks() {
        while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
    }

    std::string_view text_;
    Number n_;
    std::size_t at_ = 0;
    bool failed_ = false;
};

}  // namespace

std::optional<PluralRule> PluralRule::read(std::string_view expression) {
    // The path through the text doesn't depend on n, so one trial with 0 settles whether the rule
    // reads for every count. A rule such as 10/n passes too, since its division by zero yields 0.
    if (!Evaluation(expression, 0).value()) return std::nullopt;
    return PluralRule(std::string(expression));
}

unsigned long PluralRule::formFor(unsigned long n) const { return Evaluation(expression_, n).value().value_or(0); }

}  // namespace pilvo
