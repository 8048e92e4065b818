/*
 * Reads a Festival rules file, finds the quoted cmu_lts_rules list, parses it with Reader into
 * s-expressions, and flattens each letter's tree into one shared node vector through addTree. Each
 * letter's root index goes into roots. A question node holds a letter offset and the value it asks
 * for. Its yes subtree follows it directly, and its no index is filled in once the yes subtree is
 * added. Leaves keep only whether the likeliest sound is a stressed short vowel, and the whole
 * result must pass the letter count and LetterRules::valid before it is returned.
 */
#include "tools/festival_letter_rules.h"

#include "tools/short_vowels.h"

#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>

namespace kestrova {

namespace {

// An s-expression: an atom, or a list.
struct Expression {
    std::string atom;
    std::vector<Expression> list;
    bool isList = false;
};

// A recursive-descent reader whose cursor m_at only moves forward; it keeps a reference to the
// text instead of a copy.
class Reader {
public:
    explicit Reader(const std::string& text) : m_text(text) {} // `text` must outlive the reader

    Expression read()
    {
        skipSpace();
        // Running out of text where an expression should start throws rather than yielding an
        // empty atom.
        if (m_at >= m_text.size()) throw std::runtime_error("the rules end too soon");
        Expression e;
        if (m_text[m_at] == '(') {
            ++m_at;
            e.isList = true;
            // Children are read until the matching ')', so nested lists recurse; text after the
            // outer list is never read.
            for (skipSpace(); m_at < m_text.size() && m_text[m_at] != ')'; skipSpace())
                e.list.push_back(read());
            if (m_at >= m_text.size()) throw std::runtime_error("a list of the rules is not closed");
            ++m_at;
            return e;
        }
        const std::size_t begin = m_at;
        while (m_at < m_text.size() && !std::isspace(static_cast<unsigned char>(m_text[m_at])) &&
               m_text[m_at] != '(' && m_text[m_at] != ')')
            ++m_at;
        e.atom = m_text.substr(begin, m_at - begin);
        return e;
    }

private:
    void skipSpace()
    {
        while (m_at < m_text.size()) {
            // A ';' comment runs to the end of its line and is skipped like whitespace.
            if (m_text[m_at] == ';') {
                while (m_at < m_text.size() && m_text[m_at] != '\n') ++m_at;
            } else if (std::isspace(static_cast<unsigned char>(m_text[m_at]))) {
                ++m_at;
            } else {
                return;
            }
        }
    }

    const std::string& m_text;
    std::size_t m_at = 0;
};

// A sound such as "ae1", or several joined by '-' ("y-uw1"): a stressed short vowel when one of them is.
// An "aa" spelt a is long ("so·na·ta"), as the lexicon's own rule has it.
bool stressedShortVowel(const std::string& sounds, char letter)
{
    std::stringstream parts(sounds);
    std::string sound;
    while (std::getline(parts, sound, '-')) {
        // Only sounds ending in stress mark '1' count: "y-uw1" splits into "y" and "uw1", and uw
        // is not short, so the result is false.
        if (sound.size() < 2 || sound.back() != '1') continue;
        const std::string vowel = sound.substr(0, sound.size() - 1);
        // With letter 'a', "aa1" gives false; with letter 'o', "aa1" gives true.
        if (isShortVowel(vowel) && !(letter == 'a' && vowel == "aa")) return true;
    }
    return false;
}

int offsetOf(const std::string& feature)
{
    // Each name maps to a signed distance from the current letter: "p.p.name" is two letters back
    // (-2), and "n.name" is the next letter (+1).
    static const std::map<std::string, int> kOffsets = {{"p.p.p.name", -3}, {"p.p.name", -2}, {"p.name", -1},
                                                        {"name", 0},        {"n.name", 1},    {"n.n.name", 2},
                                                        {"n.n.n.name", 3}};
    const auto found = kOffsets.find(feature);
    if (found == kOffsets.end()) throw std::runtime_error("the rules ask about " + feature);
    return found->second;
}

// A tree in preorder: a question, its yes tree, then its no tree.
void addTree(const Expression& tree, char letter, std::vector<LetterRuleNode>& nodes)
{
    // A leaf: ((sound odds) ... likeliest); a question: ((feature is value) yes no).
    if (tree.list.size() == 1 && tree.list[0].isList && !tree.list[0].list.empty()) {
        // The last element of the leaf's first list is the likeliest sound.
        const std::string& likeliest = tree.list[0].list.back().atom;
        nodes.push_back(
            {kLetterRuleLeaf, 0,
             static_cast<std::uint8_t>(stressedShortVowel(likeliest, letter) ? kStressedShortVowel : 0), 0,
             0});
        return;
    }
    if (tree.list.size() != 3 || tree.list[0].list.size() != 3 || tree.list[0].list[1].atom != "is")
        throw std::runtime_error("a rule is neither a question nor a leaf");
    const std::string& value = tree.list[0].list[2].atom;
    if (value.size() != 1) throw std::runtime_error("a rule asks about '" + value + "'");
    const std::size_t question = nodes.size();
    nodes.push_back({static_cast<std::int8_t>(offsetOf(tree.list[0].list[0].atom)), value[0], 0, 0, 0});
    addTree(tree.list[1], letter, nodes);
    // The yes subtree sits right after the question, so only the no index needs storing: it is the
    // node count once the yes subtree is added.
    nodes[question].no = static_cast<std::uint32_t>(nodes.size());
    addTree(tree.list[2], letter, nodes);
}

} // namespace

FestivalLetterRules readFestivalLetterRules(const std::string& path)
{
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot open " + path);
    std::stringstream whole;
    whole << in.rdbuf();
    const std::string text = whole.str();
    // The prefix includes the quote, so the reader starts at the list's '('.
    const std::string start = "(set! cmu_lts_rules '";
    const std::size_t at = text.find(start);
    if (at == std::string::npos) throw std::runtime_error(path + " holds no cmu_lts_rules");
    const std::string rules = text.substr(at + start.size());
    Reader reader(rules);
    const Expression trees = reader.read();
    FestivalLetterRules read;
    std::set<char> seen;
    for (const Expression& tree : trees.list) {
        // Entries that are not a one-character name followed by a tree, or whose name is outside
        // a–z, are skipped.
        if (tree.list.size() != 2 || tree.list[0].atom.size() != 1) continue;
        const char letter = tree.list[0].atom[0];
        if (letter < 'a' || letter > 'z') continue;
        // A repeated letter overwrites its root, and the set still counts that letter once.
        read.roots[static_cast<std::size_t>(letter - 'a')] = static_cast<std::uint32_t>(read.nodes.size());
        addTree(tree.list[1], letter, read.nodes);
        seen.insert(letter);
    }
    if (seen.size() != kLetterRuleTrees) throw std::runtime_error(path + " lacks the rules of some letters");
    if (!LetterRules::valid(read.nodes, read.roots)) throw std::runtime_error(path + " gave broken rules");
    return read;
}

} // namespace kestrova
