// The module's one rule for a value's text form and its Boolean reading, as the field reads
// (NullToString), the answer translators and the facade's answers all apply it. The cases are
// those where the readers used to disagree: dates, doubles, blanks and values without a text.

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>

#include "components/progid.h"
#include "eclaims/common/modUtils.h"
#include "eclaims/common/value_text.h"
#include "eclaims/webservice/ws_translate.h"

namespace {

using components::AutomationError;
using eclaims::ValueBoolean;
using eclaims::ValueText;
using eclaims::modUtils::NullToString;

TEST(ValueText, OneTextFormForFieldsAndAnswerMembers) {
    struct Case {
        const char* what;
        QVariant value;
        QString text;   // the text form: answer members
        QString field;  // NullToString: the same, blanks trimmed
    } cases[] = {
        {"NULL", QVariant(), "", ""},
        {"empty text", QString(""), "", ""},
        {"blanks kept by the text form", QString("  dela cruz "), "  dela cruz ", "dela cruz"},
        {"Boolean", true, "True", "True"},
        {"whole number", 42, "42", "42"},
        {"double to 15 digits", 0.1 + 0.2, "0.3", "0.3"},
        {"double past 15 digits", 123456789012345678.0, "1.23456789012346e+17",
         "1.23456789012346e+17"},
        {"date", QDate(2024, 3, 5), "03/05/2024", "03/05/2024"},
        {"date and time", QDateTime(QDate(2024, 3, 5), QTime(14, 5)), "03/05/2024 14:05:00",
         "03/05/2024 14:05:00"},
        {"date at midnight", QDateTime(QDate(2024, 3, 5), QTime(0, 0)), "03/05/2024", "03/05/2024"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ValueText(c.value), c.text) << c.what;
        EXPECT_EQ(NullToString(c.value), c.field) << c.what;
    }
}

TEST(ValueText, AValueWithoutATextFormIsATypeMismatch) {
    const QVariant object = components::toVariant(std::make_shared<components::PropertyBag>("X"));
    const QVariant list = QVariantList{QString("a")};
    for (const QVariant& v : {object, list}) {
        try {
            (void)ValueText(v, "member");
            ADD_FAILURE() << "no error";
        } catch (const AutomationError& e) {
            EXPECT_EQ(e.description(), "Type mismatch: member");
        }
        // A field read fails the same way: an object is no field value.
        EXPECT_THROW((void)NullToString(v), AutomationError);
    }
}

TEST(ValueText, AnAnswerMemberIsTranslatedByTheSameRule) {
    auto step = [](const QVariant& stage, const QVariant& date) {
        auto p = std::make_shared<components::PropertyBag>("Process");
        p->set("ProcessStage", stage);
        p->set("ProcessDate", date);
        return components::toVariant(p);
    };
    auto trail = std::make_shared<components::PropertyBag>("Trail");
    trail->set("Process",
               QVariantList{step(QString(" IN PROCESS "), QDate(2024, 3, 5)),
                            step(0.1 + 0.2, QDateTime(QDate(2024, 3, 5), QTime(14, 5)))});
    const QList<eclaims::ClaimProcessStep> steps =
        eclaims::modObjectToUdt::TranslateProcessTrail(trail);
    ASSERT_EQ(steps.size(), 2);
    EXPECT_EQ(steps[0].ProcessStage, " IN PROCESS ") << "a member's text is not trimmed";
    EXPECT_EQ(steps[0].ProcessDate, "03/05/2024");
    EXPECT_EQ(steps[1].ProcessStage, "0.3");
    EXPECT_EQ(steps[1].ProcessDate, "03/05/2024 14:05:00");
}

TEST(ValueBoolean, TheWordsInAnyCaseOrANumber) {
    struct Case {
        QVariant value;
        std::optional<bool> reading;
    } cases[] = {
        {true, true},
        {false, false},
        {0, false},
        {-3, true},
        {0.5, true},
        {QString(" TRUE "), true},
        {QString("false"), false},
        {QString("0"), false},
        {QString("2.5"), true},
        {QString("yes"), std::nullopt},
        {QString(""), std::nullopt},
        {QVariant(), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ValueBoolean(c.value), c.reading) << c.value.toString().toStdString();
}

}  // namespace
