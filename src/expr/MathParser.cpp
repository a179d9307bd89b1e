// The formula compiler: a splitter over character ranges of a normalised copy of the text.
// A range is split at the leftmost operator that stands outside parentheses, the operators tried
// in the order + - * / ^; what is left must be a variable, a number, a named constant or a call:
//
//   range    := "(" range ")"            parentheses around the whole range are dropped
//             | range "+" range           opAdd, first "+" at top level: sums nest to the right
//             | range "-" range           opSub; the right operand's top-level signs are swapped
//             | "-" range                 opNeg; the operand's top-level signs are swapped
//             | range "*" range           opMul
//             | range "/" range           opDiv; the right operand's top-level * and / swapped
//             | range "^" range           opPower, right-nested
//             | number                    opLoad of the next literal slot
//             | x | t | z | X | T | Z     opLoad of slot 1, 2, 3
//             | "pi" | "ee" | "el"        opLoad of slot 4, 5, 0 (kFixedSlotNames)
//             | keyword "(" ... ")"       call; the arguments are cut at the first commas of the
//                                         whole text, not of the call
//
// Operands are compiled from an explicit work stack rather than by recursion: sums and products
// nest to the right, so a formula is as deep as it is long, and 32 767 characters must not
// overflow the machine stack.
#include "expr/MathParser.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "expr/OpCodes.h"
#include "expr/ParseLiteral.h"

namespace orvelta {

namespace {

using Pos = std::int64_t;  // 1-based position into the normalised text; ranges may be empty

}  // namespace

// The names a formula may use, read from the opcode rows and the fixed slots, the variables also
// in upper case as the compiler accepts them.
std::vector<std::string_view> FormulaNames() {
  std::vector<std::string_view> names;
  for (const OpCodeRow& row : kOpCodeRows)
    if (!row.keyword.empty()) names.push_back(row.keyword);
  for (const std::string_view name : kFixedSlotNames) names.push_back(name);
  for (const char* name : {"X", "T", "Z"}) names.push_back(name);
  return names;
}

namespace {

bool IsOperator(char c) {
  return c == '+' || c == '-' || c == '*' || c == '/' || c == '^';
}

bool IsAllowed(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || IsDigit(c) || IsOperator(c) ||
         c == ' ' || c == '(' || c == ')' || c == ',' || c == '.';
}

// One Parse: the normalised text, the shared result code R and the pending operands.
class FormulaCompiler {
 public:
  FormulaCompiler(TMathFunction& record, std::string_view text) : f_(record) { Normalise(text); }

  // Compiles the whole normalised text into node 1; returns R.
  ParseResult Run() {
    const auto length = static_cast<Pos>(s_.size()) - 1;
    // Mis-cut argument lists can make the splitter read the same text again and again, doubling
    // the work with every call («f(x)*f(x)*...,y») or without end («if(0,if(x),2)»). A formula
    // that compiles takes at most one range per character and, since groups are stepped over,
    // at most a quarter of its length squared in character steps (a long sum).
    taskLimit_ = 8 * length + 64;
    workLimit_ = length * length + 65536;
    pending_.push_back({1, length, 0, 0, Swap::kNone});
    while (!pending_.empty()) {
      const Task task = pending_.back();
      pending_.pop_back();
      if (++tasks_ > taskLimit_ || work_ > workLimit_) {
        // Only texts that already failed get here; a code must come back all the same.
        return r_ == prOk ? prUnknownName : r_;
      }
      ParseRange(task);
    }
    return r_;
  }

 private:
  enum class Swap : std::uint8_t { kNone, kAddSub, kMulDiv };

  // Operand `word` of node `parent` is range (a, e); word 0 marks the root, node 1, and parent
  // 0 an operand met after an error, which gets no node.
  struct Task {
    Pos a, e;
    std::uint32_t parent;
    std::uint8_t word;
    Swap swap;  // sign exchange due on the range before it is compiled
  };

  // Leftmost top-level positions of the characters the splitter looks for, or 0. Only the first
  // operator of + - * / ^ that has a hit counts, and "(" only when none has.
  struct TopLevel {
    Pos plus = 0, minus = 0, times = 0, divide = 0, power = 0, open = 0;
  };

  // Removes the spaces, then a leading "+" and every "+" right after "(" of the space-free text.
  // s_[0] is a sentinel so that s_[i] is position i.
  void Normalise(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    for (char c : text) {
      if (c != ' ') compact.push_back(c);
    }
    s_.reserve(compact.size() + 1);
    s_.push_back('\0');
    for (std::size_t i = 0; i < compact.size(); ++i) {
      if (compact[i] == '+' && (i == 0 || compact[i - 1] == '(')) continue;
      s_.push_back(compact[i]);
    }
    const auto comma = s_.find(',', 1);
    if (comma != std::string::npos) {
      firstComma_ = static_cast<Pos>(comma);
      const auto next = s_.find(',', comma + 1);
      secondComma_ = next == std::string::npos ? firstComma_ : static_cast<Pos>(next);
    }
    // Parentheses never move (the sign exchanges touch only operators), so where they stand
    // can be tabulated once: which ranges hold none, and where each "(" closes.
    const auto n = static_cast<std::size_t>(Length());
    parensBefore_.assign(n + 1, 0);
    closing_.assign(n + 1, 0);
    opening_.assign(n + 1, 0);
    std::vector<Pos> open;
    for (std::size_t i = 1; i <= n; ++i) {
      const bool paren = s_[i] == '(' || s_[i] == ')';
      parensBefore_[i] = parensBefore_[i - 1] + (paren ? 1 : 0);
      if (s_[i] == '(') open.push_back(static_cast<Pos>(i));
      if (s_[i] == ')' && !open.empty()) {
        closing_[static_cast<std::size_t>(open.back())] = static_cast<Pos>(i);
        opening_[i] = open.back();
        open.pop_back();
      }
    }
  }

  bool HasParens(Pos a, Pos e) const { return parensBefore_[e] != parensBefore_[a - 1]; }

  // Leftmost occurrence of c in a range without parentheses, or 0.
  Pos Leftmost(char c, Pos a, Pos e) const {
    const void* hit = std::memchr(s_.data() + a, c, static_cast<std::size_t>(e - a + 1));
    return hit ? static_cast<const char*>(hit) - s_.data() : 0;
  }

  Pos Length() const { return static_cast<Pos>(s_.size()) - 1; }
  std::string_view Text(Pos a, Pos e) const {
    return std::string_view(s_).substr(static_cast<std::size_t>(a),
                                       static_cast<std::size_t>(e - a + 1));
  }

  // Gives the task's range its node number (preorder: a node is numbered when its range is
  // taken up, so operand 1's whole subtree is numbered before operand 2). After an error the
  // tree is not evaluated and no more nodes are written; the rest of the parse only settles R.
  std::uint32_t Number(const Task& task) {
    if (task.word == 0) return 1;
    if (r_ != prOk || task.parent == 0) return 0;
    const std::uint32_t node = ++f_.NodeCount;
    if (node >= f_.Ops.size() || node >= f_.Args.size()) {
      const std::size_t size = std::max<std::size_t>(node + 1, 2 * f_.Ops.size());
      f_.Ops.resize(size);
      f_.Args.resize(size);
    }
    f_.Args[task.parent][task.word] = node;
    f_.Args[node] = {};
    return node;
  }

  void SetOp(std::uint32_t node, TOpCode op) {
    if (node != 0) f_.Ops[node] = static_cast<std::uint8_t>(op);
  }

  void SetLoad(std::uint32_t node, std::uint32_t slot) {
    if (node == 0) return;
    f_.Ops[node] = opLoad;
    f_.Args[node][1] = slot;
  }

  void Fail(ParseResult code) {
    if (code == prBadNumber || r_ != prBadNumber) r_ = code;
  }

  // Operands are pushed last first, so that operand 1 is taken up first.
  void Push(std::uint32_t node, std::uint8_t word, Pos a, Pos e, Swap swap = Swap::kNone) {
    pending_.push_back({a, e, node, word, swap});
  }

  // FindTopLevel for all the characters the splitter asks for, in one walk from e down to a:
  // ")" lowers the depth and "(" raises it before its own position is tested, so a hit of "("
  // is the opening parenthesis of a top-level group.
  TopLevel FindTopLevel(Pos a, Pos e) {
    TopLevel hit;
    if (!HasParens(a, e)) {
      work_ += e - a + 1;  // every position is at top level: the long sums and products
      if ((hit.plus = Leftmost('+', a, e))) return hit;
      if ((hit.minus = Leftmost('-', a, e))) return hit;
      if ((hit.times = Leftmost('*', a, e))) return hit;
      if ((hit.divide = Leftmost('/', a, e))) return hit;
      hit.power = Leftmost('^', a, e);
      return hit;
    }
    Pos depth = 0;
    for (Pos i = e; i >= a; --i) {
      ++work_;
      const char c = s_[i];
      if (c == ')') {
        // A group that closes here and opens within the range stands deeper all through, so
        // the walk may go straight to its "(" (unless the depth is above 0, where the group's
        // inside would be at 0).
        if (depth <= 0 && opening_[i] >= a) {
          i = opening_[i];
          if (depth == 0) hit.open = i;
          continue;
        }
        --depth;
      }
      if (c == '(') ++depth;
      if (depth != 0) continue;
      switch (c) {
        case '+':
          hit.plus = i;
          break;
        case '-':
          hit.minus = i;
          break;
        case '*':
          hit.times = i;
          break;
        case '/':
          hit.divide = i;
          break;
        case '^':
          hit.power = i;
          break;
        case '(':
          hit.open = i;
          break;
        default:
          break;
      }
    }
    return hit;
  }

  // Exchanges `one` and `other` at every top-level position of (a, e).
  void SwapTopLevel(Pos a, Pos e, char one, char other) {
    Pos depth = 0;
    for (Pos i = a; i <= e; ++i) {
      ++work_;
      char& c = s_[i];
      if (c == '(' && depth >= 0 && closing_[i] != 0 && closing_[i] <= e) {
        i = closing_[i];  // the whole group stands deeper
        continue;
      }
      if (c == '(') ++depth;
      if (c == ')') --depth;
      if (depth != 0) continue;
      if (c == one) {
        c = other;
      } else if (c == other) {
        c = one;
      }
    }
  }
  void SwapAddSub(Pos a, Pos e) { SwapTopLevel(a, e, '+', '-'); }
  void SwapMulDiv(Pos a, Pos e) { SwapTopLevel(a, e, '*', '/'); }

  // Whether (a, e), which begins with "(" and ends with ")", holds no operator outside the
  // parentheses, depth counted from a with each parenthesis before its own test.
  bool EnclosedWhole(Pos a, Pos e) {
    // When the "(" at a closes at e, everything between stands deeper.
    if (closing_[a] == e) return true;
    Pos depth = 0;
    for (Pos i = a; i <= e; ++i) {
      ++work_;
      const char c = s_[i];
      if (c == '(' && depth >= 0 && closing_[i] != 0 && closing_[i] <= e) {
        i = closing_[i];  // the whole group stands deeper
        continue;
      }
      if (c == '(') ++depth;
      if (c == ')') --depth;
      if (depth == 0 && IsOperator(c)) return false;
    }
    return true;
  }

  // range := "(" range ")" | range operator range | "-" range | leaf | call.
  void ParseRange(const Task& task) {
    Pos a = task.a;
    Pos e = task.e;
    if (task.swap == Swap::kAddSub) SwapAddSub(a, e);
    if (task.swap == Swap::kMulDiv) SwapMulDiv(a, e);
    const std::uint32_t node = Number(task);
    if (!DropEnclosingParens(a, e)) return;

    const TopLevel hit = FindTopLevel(a, e);
    if (SplitAtOperator(node, a, e, hit)) return;
    if (CompileLeaf(node, a, e)) return;
    if (hit.open != 0 && CompileCall(node, a, e, hit.open)) return;
    Fail(prUnknownName);
  }

  // "(" range ")" := range, as often as the parentheses enclose the whole range. False when
  // nothing is left to compile: the range is empty, or the parse already failed.
  bool DropEnclosingParens(Pos& a, Pos& e) {
    while (true) {
      if (e < a) {  // an empty operand, as in «x+» or «/x»
        Fail(a <= Length() && IsDigit(s_[a]) ? prBadNumber : prUnknownName);
        return false;
      }
      if (s_[a] != '(' || s_[e] != ')' || !EnclosedWhole(a, e)) return true;
      ++a;
      --e;
      if (r_ != prOk) return false;  // a failed parse abandons parenthesised ranges
    }
  }

  // range := range op range at the operator `at`; the right operand may be due a sign exchange.
  void SplitBinary(std::uint32_t node, TOpCode op, Pos a, Pos at, Pos e, Swap right = Swap::kNone) {
    SetOp(node, op);
    Push(node, 2, at + 1, e, right);
    Push(node, 1, a, at - 1);
  }

  // The first of + - * / ^ found at top level splits the range; false when there is none.
  bool SplitAtOperator(std::uint32_t node, Pos a, Pos e, const TopLevel& hit) {
    if (hit.plus != 0) {
      SplitBinary(node, opAdd, a, hit.plus, e);
    } else if (hit.minus > a) {  // a-b-c is a-(b+c): the signs of the right operand are exchanged
      SplitBinary(node, opSub, a, hit.minus, e, Swap::kAddSub);
    } else if (hit.minus == a) {  // -a-b is -(a+b)
      SetOp(node, opNeg);
      SwapAddSub(a + 1, e);
      Push(node, 1, a + 1, e);
    } else if (hit.times != 0) {
      SplitBinary(node, opMul, a, hit.times, e);
    } else if (hit.divide != 0) {  // a/b/c is a/(b*c)
      SplitBinary(node, opDiv, a, hit.divide, e, Swap::kMulDiv);
    } else if (hit.power != 0) {
      SplitBinary(node, opPower, a, hit.power, e);
    } else {
      return false;
    }
    return true;
  }

  // leaf := number | the name of a fixed slot (kFixedSlotNames); false when the range is none.
  bool CompileLeaf(std::uint32_t node, Pos a, Pos e) {
    const std::string_view text = Text(a, e);
    if (IsDigit(s_[a])) {
      CompileLiteral(node, text);
      return true;
    }
    for (std::uint32_t slot = 0; slot < kFirstLiteralSlot; ++slot) {
      const std::string_view name = kFixedSlotNames[slot];
      const bool upperVariable =
          IsVariableSlot(slot) && a == e && s_[a] == name[0] - 'a' + 'A';  // X, T, Z
      if (text != name && !upperVariable) continue;
      SetLoad(node, slot);
      return true;
    }
    return false;
  }

  // A number takes the next literal slot, in the order the literals stand in the text.
  void CompileLiteral(std::uint32_t node, std::string_view text) {
    work_ += static_cast<Pos>(text.size());
    const auto value = ReadSingleLiteral(text);  // may throw for a literal beyond 3.4e38
    if (!value) {
      Fail(prBadNumber);
      return;
    }
    if (node == 0) return;
    const std::uint32_t slot = ++f_.SlotCount;
    if (slot >= f_.Slots.size()) {
      f_.Slots.resize(std::max<std::size_t>(slot + 1, 2 * f_.Slots.size()));
    }
    f_.Slots[slot] = *value;
    SetLoad(node, slot);
  }

  // call := keyword "(" ... ")" with the group opening at `open`; false for an unknown name or
  // a call of several arguments in a text without a comma.
  bool CompileCall(std::uint32_t node, Pos a, Pos e, Pos open) {
    const OpCodeRow* row = FindKeyword(Text(a, open - 1));
    if (row == nullptr) return false;
    if (row->operands == 1) {  // the operand keeps its parentheses; dropping them is its job
      SetOp(node, row->op);
      Push(node, 1, open, e);
      return true;
    }
    if (firstComma_ == 0) return false;
    SetOp(node, row->op);
    if (row->operands == 2) {
      Push(node, 2, firstComma_ + 1, e - 1);
      Push(node, 1, open + 1, firstComma_ - 1);
    } else {
      Push(node, 3, secondComma_ + 1, e - 1);
      Push(node, 2, firstComma_ + 1, secondComma_ - 1);
      Push(node, 1, open + 1, firstComma_ - 1);
    }
    return true;
  }

  TMathFunction& f_;
  std::string s_;
  Pos firstComma_ = 0;   // first "," of the whole text, or 0
  Pos secondComma_ = 0;  // first "," after it, or the first one again when there is none
  ParseResult r_ = prOk;
  std::vector<Pos> parensBefore_;  // parentheses at positions 1..i
  std::vector<Pos> closing_;       // for a "(" the ")" that closes it, else 0
  std::vector<Pos> opening_;       // for a ")" the "(" that it closes, else 0
  std::vector<Task> pending_;
  Pos tasks_ = 0, work_ = 0;
  Pos taskLimit_ = 0, workLimit_ = 0;
};

}  // namespace

ParseResult TMathFunction::Parse(std::string_view text) {
  NodeCount = 1;
  SlotCount = 5;
  if (Ops.size() < 2) Ops.resize(2);
  if (Args.size() < 2) Args.resize(2);
  Args[1] = {};
  if (Slots.size() < kFirstLiteralSlot) Slots.resize(kFirstLiteralSlot);
  Slots[kSlotEulerGamma] = kSlotEulerGammaValue;

  // Unequal bracket counts are decided first and suppress the character check; either of the
  // two means no compilation.
  const auto opens = std::count(text.begin(), text.end(), '(');
  const auto closes = std::count(text.begin(), text.end(), ')');
  if (opens != closes) return prBrackets;
  if (!std::all_of(text.begin(), text.end(), IsAllowed)) return prBadChar;

  const ParseResult result = FormulaCompiler(*this, text).Run();
  if (result == prOk) {
    if (Values.size() < NodeCount + 1) Values.resize(NodeCount + 1);
    PrepareEvaluation();
  }
  return result;
}

}  // namespace orvelta
