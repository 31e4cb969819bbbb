#include "UiTestSupport.h"

#include "engine/ui/Label.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::ui;

// Four characters a line (20 units a character at 40 in a box 80 wide).
TEST_F(UiTest, CjkLinesNeverStartWithAClosingMarkNorEndWithAnOpeningOne)
{
    FakeMetrics metrics;
    Label* label = Make<Label>("L", {}, 80, 1000);
    label->SetFontSize(40);
    struct Case
    {
        const char* text;
        const char* wrapped;
    };
    const Case cases[] = {
        {"가나다라마바", "가나다라\n마바"},     // any two syllables may part
        {"가나다라、마바", "가나다\n라、마바"}, // the comma goes with the syllable before it
        {"가나다라。」마", "가나다\n라。」마"}, // so does a run of closing marks
        {"가나다「라마", "가나다\n「라마"},     // an opening bracket goes with what follows
        {"あいうえっお", "あいう\nえっお"},     // a small kana never starts a line
        {"가나다라!마", "가나다\n라!마"},
        {"가나 다라마바사", "가나 다\n라마바사"}, // spaces still break as before
    };
    for (const Case& c : cases)
    {
        std::string out;
        label->Wrap(metrics, c.text, out);
        EXPECT_EQ(out, c.wrapped) << c.text;
    }
}
