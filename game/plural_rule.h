// Which plural form of a translated text a count takes: the rule a catalogue's header gives, in
// the C syntax translators already write ("n != 1", "n==1 ? 0 : n%10>=2 && n%10<=4 ? 1 : 2").
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pilvo {

class PluralRule {
public:
    // The rule of a header's Plural-Forms line; none for a rule that does not read.
    static std::optional<PluralRule> read(std::string_view expression);
    // The form for a count; English's rule when none was read.
    unsigned long formFor(unsigned long n) const;

private:
    explicit PluralRule(std::string expression) : expression_(std::move(expression)) {}
    std::string expression_;
};

}  // namespace pilvo
