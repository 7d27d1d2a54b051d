/*
 * Fills the sample hospital with made-up member types, employers, doctors, families, admissions
 * and users, both as database rows and as records in a shared Context. fillSampleData runs the
 * steps in one transaction and gives each a generator seeded from the step's name. Steps build on
 * what earlier ones left in the Context: fillFamilies needs the member types and employers, and
 * fillAdmissions needs the patients, people and members. Records point to one another by their
 * position in these lists, so entries may be appended but not removed or reordered.
 */
#include "host/db/sampledata.h"

#include <algorithm>
#include <set>

#include "host/db/hospital.h"
#include "platform/db/db.h"

namespace host::sample {

// ---- random source and stored forms -------------------------------------------------------

Rng::Rng(const QString& seedName) {
    // FNV-1a over the name: a fixed seed per step.
    std::uint32_t h = 2166136261u;
    for (char c : seedName.toUtf8()) {
        h ^= std::uint8_t(c);
        h *= 16777619u;
    }
    gen_.seed(h);
}

// Both ends are included: range(0, 99) has a span of 100 and gives 0 to 99. An empty or reversed
// range returns lo without drawing, so the generator does not advance.
int Rng::range(int lo, int hi) {
    if (hi <= lo) return lo;
    const std::uint32_t span = std::uint32_t(hi - lo) + 1;
    return lo + int(gen_() % span);
}

// 0 is never true and 100 always is; chance(35) is true for the draws 0 to 34.
bool Rng::chance(int percent) {
    return range(0, 99) < percent;
}

QString Rng::digits(int n) {
    QString s;
    for (int i = 0; i < n; ++i) s += QChar('0' + range(0, 9));
    return s;
}

// Both days can be drawn. When to lies before from, the day count is negative and range returns 0,
// so the result is from.
QDate Rng::dateBetween(const QDate& from, const QDate& to) {
    return from.addDays(range(0, int(from.daysTo(to))));
}

// Turns each apostrophe into a backquote, the form in which member and patient names are stored:
// O'NEIL becomes O`NEIL. The Context keeps the plain name, so the change is made at the insert.
QString escapeQuote(const QString& text) {
    QString s = text;
    return s.replace(QChar('\''), QChar('`'));
}

// A date is stored with the time midnight, and an invalid one becomes NULL.
QVariant dateValue(const QDate& d) {
    return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant();
}

QVariant dateValue(const QDateTime& dt) {
    return dt.isValid() ? QVariant(dt) : QVariant();
}

namespace {

const QDate kReference(kSampleYear, 1, 1);  // ages and birth dates are taken against this day
const QDate kFirstAdmission(kSampleYear, 1, 5);
// Last day on which an admission or an in-patient discharge may fall; a stay that would run past
// it is left open.
const QDate kLastDay(kSampleYear, 6, 30);

const std::vector<QString> kSurnames = {
    "DELA CRUZ", "SANTOS",      "REYES",      "GARCIA",        "MENDOZA",  "TORRES",
    "BAUTISTA",  "VILLANUEVA",  "RAMOS",      "CASTILLO",      "DE LEON",  "AQUINO",
    "NAVARRO",   "SALAZAR",     "MERCADO",    "FERNANDEZ",     "GONZALES", "LOPEZ",
    "CRUZ",      "DEL ROSARIO", "SORIANO",    "PASCUAL",       "MAGBANUA", "MACARAEG",
    "DIMAGIBA",  "O'NEIL",      "D'ANGELO",   "DELA PEÑA",     "NUÑEZ",    "MANALO",
    "TOLENTINO", "DE GUZMAN",   "LIM",        "TAN",           "CABRERA",  "ESPIRITU",
    "SAMONTE",   "DIZON",       "PANGILINAN", "DE LOS SANTOS", "ROXAS",    "BALTAZAR",
    "O'BRIEN",   "LACSON",      "ILAGAN",     "AGUSTIN",       "VALDEZ",   "ANDRADA"};

const std::vector<QString> kMaleNames = {
    "JOSE",      "JUAN",    "MARK ANTHONY", "JOHN PAUL", "RODRIGO", "EDUARDO",  "RAMON",
    "ANTONIO",   "MIGUEL",  "CARLO",        "JERICHO",   "RENATO",  "ARNEL",    "ROMMEL",
    "DANILO",    "ERNESTO", "FERDINAND",    "JUN",       "ROLANDO", "NESTOR",   "ALDRIN",
    "CHRISTIAN", "KENNETH", "JOMAR",        "ELMER",     "FELIPE",  "GREGORIO", "NOEL"};

const std::vector<QString> kFemaleNames = {
    "MARIA CRISTINA", "MA. LOURDES", "ANA MARIE", "JOCELYN",  "MARICEL",  "ROSARIO",
    "LIZA",           "JENNIFER",    "KRISTINE",  "ANGELICA", "MARIBEL",  "CORAZON",
    "LEONORA",        "NORMA",       "PRECIOUS",  "JOY",      "TERESITA", "MYLENE",
    "RIZA",           "CHARMAINE",   "LOVELY",    "ERLINDA",  "GLORIA",   "NIÑA"};

// The hospital is in Calamba: most of its patients live nearby.
const std::vector<Place> kPlaces = {{"4027", "CALAMBA CITY", "LAGUNA", "REGION IV-A"},
                                    {"4027", "CALAMBA CITY", "LAGUNA", "REGION IV-A"},
                                    {"4027", "CALAMBA CITY", "LAGUNA", "REGION IV-A"},
                                    {"4025", "CABUYAO CITY", "LAGUNA", "REGION IV-A"},
                                    {"4026", "SANTA ROSA CITY", "LAGUNA", "REGION IV-A"},
                                    {"4030", "LOS BAÑOS", "LAGUNA", "REGION IV-A"},
                                    {"4000", "SAN PABLO CITY", "LAGUNA", "REGION IV-A"},
                                    {"4114", "DASMARIÑAS CITY", "CAVITE", "REGION IV-A"},
                                    {"4234", "TANAUAN CITY", "BATANGAS", "REGION IV-A"},
                                    {"4200", "BATANGAS CITY", "BATANGAS", "REGION IV-A"},
                                    {"1100", "QUEZON CITY", "METRO MANILA", "NCR"},
                                    {"1600", "PASIG CITY", "METRO MANILA", "NCR"},
                                    {"1740", "LAS PIÑAS CITY", "METRO MANILA", "NCR"},
                                    {"2000", "CITY OF SAN FERNANDO", "PAMPANGA", "REGION III"},
                                    {"6000", "CEBU CITY", "CEBU", "REGION VII"},
                                    {"8000", "DAVAO CITY", "DAVAO DEL SUR", "REGION XI"}};

const std::vector<QString> kStreets = {"RIZAL ST.",        "MABINI ST.",     "BONIFACIO AVE.",
                                       "NATIONAL HIGHWAY", "DEL PILAR ST.",  "LUNA ST.",
                                       "QUEZON BLVD.",     "SAMPAGUITA ST.", "ACACIA ST.",
                                       "NARRA ST.",        "MAHOGANY ST.",   "J.P. LAUREL ST."};

const std::vector<QString> kSubdivisions = {"ST. JOSEPH'S VILLAGE", "VILLA DE CALAMBA",
                                            "MAKILING HEIGHTS",     "GREENFIELDS SUBD.",
                                            "CAMELLA HOMES",        "SOUTHVILLE 7"};

const std::vector<QString> kBarangays = {
    "BRGY. SAN ISIDRO",  "BRGY. POBLACION", "BRGY. PARIAN", "BRGY. REAL",
    "BRGY. HALANG",      "BRGY. CANLUBANG", "BRGY. MAYAPA", "BRGY. BAGUMBAYAN",
    "BRGY. SAN ANTONIO", "BRGY. STO. NIÑO", "BRGY. BANLIC", "BRGY. 143",
    "BRGY. LECHERIA",    "BRGY. PACITA"};

// Gives a block and lot in a subdivision in 35 of 100 cases, otherwise a house number and street.
// Barangay and place are drawn independently, so the barangay need not belong to the city.
Address randomAddress(Rng& rng) {
    Address a;
    if (rng.chance(35))
        a.houseStreet = QString("BLK %1 LOT %2 %3")
                            .arg(rng.range(1, 40))
                            .arg(rng.range(1, 30))
                            .arg(rng.pick(kSubdivisions));
    else
        a.houseStreet = QString("%1 %2").arg(rng.range(1, 999)).arg(rng.pick(kStreets));
    a.barangay = rng.pick(kBarangays);
    a.place = rng.pick(kPlaces);
    return a;
}

// Draws until the number is not yet in used, then records it there. The first digit is 1 to 9, so
// the number keeps its n digits even if it is read as a number.
QString uniqueDigits(Rng& rng, int n, std::set<QString>& used) {
    for (;;) {
        QString s = QString::number(rng.range(1, 9)) + rng.digits(n - 1);
        if (used.insert(s).second) return s;
    }
}

// A PhilHealth number: twelve digits, never given twice.
QString newPin(Context& ctx, Rng& rng) {
    // usedPins is shared by all generators, so a number drawn from dependantPins cannot repeat one
    // drawn from the step's own generator.
    return uniqueDigits(rng, 12, ctx.usedPins);
}

// Gives a birth date whose age on kReference lies between minAge and maxAge, both included. With
// kReference on 1 January of year Y, ages 24 to 68 give 2 January Y-69 to 31 December Y-25. Even
// for age 0 the birth falls before kReference, and so before the first admission.
QDate birthDateForAge(Rng& rng, int minAge, int maxAge) {
    return rng.dateBetween(kReference.addYears(-maxAge - 1).addDays(1),
                           kReference.addYears(-minAge).addDays(-1));
}

int ageOn(const QDate& birth, const QDate& day) {
    int age = day.year() - birth.year();
    // The birthday is counted from the first of its month, because 29 February does not exist in
    // most years and would give an invalid date. Someone born on 29 February 2000 has the 2023
    // birthday on 1 March, and so is still 22 on 28 February.
    if (QDate(day.year(), birth.month(), 1).addDays(birth.day() - 1) > day) --age;
    return age;
}

// Redraws until the surname differs from both given names, so the list must hold at least one
// other. An empty not2 rules nothing out.
QString otherSurname(Rng& rng, const QString& not1, const QString& not2 = {}) {
    for (;;) {
        const QString& s = rng.pick(kSurnames);
        if (s != not1 && s != not2) return s;
    }
}

}  // namespace

// CALAMBA CITY stands in the list three times to weigh the draw, so a caller that needs each place
// once has to drop the repeats.
const std::vector<Place>& samplePlaces() {
    return kPlaces;
}

// ---- steps --------------------------------------------------------------------------------

void fillMemberTypes(Context& ctx, Rng&) {
    // The order is fixed: memberTypeFor picks by position, with SENIOR CITIZEN at index 7. The
    // last value marks the types that get an employer in fillFamilies, which also tests for code
    // "2" to choose a government one.
    ctx.memberTypes = {
        {"1", "S", "EMPLOYED - PRIVATE", true},
        {"2", "G", "EMPLOYED - GOVERNMENT", true},
        {"3", "NS", "INDIVIDUALLY PAYING", false},
        {"4", "NO", "OVERSEAS FILIPINO WORKER", false},
        {"5", "I", "SPONSORED / INDIGENT", false},
        {"6", "PS", "LIFETIME MEMBER - PRIVATE", false},
        {"7", "PG", "LIFETIME MEMBER - GOVERNMENT", false},
        {"8", "SC", "SENIOR CITIZEN", false},
    };
    for (const MemberType& t : ctx.memberTypes)
        ctx.db.Execute(
            "INSERT INTO MEDICARE.tbMedType (Code, TypeCode, Description) "
            "VALUES (?, ?, ?)",
            {t.code, t.typeCode, t.description});
}

void fillEmployers(Context& ctx, Rng& rng) {
    struct E {
        const char* name;
        const char* address;
    };
    // The last four must stay the government employers, since fillFamilies divides the list by
    // position. Of these 24, indexes 0 to 19 serve private members and 20 to 23 government
    // members, so a new private employer goes before the last four.
    static const E kEmployers[] = {
        {"MABUHAY FOODS CORPORATION", "LOT 3 LIIP, BRGY. MAMPLASAN, BIÑAN CITY, LAGUNA"},
        {"PERLAS NG SILANGAN TRADING INC.", "45 RIZAL ST., BRGY. POBLACION, CALAMBA CITY"},
        {"LAGUNA AGRI-VENTURES COOPERATIVE", "BRGY. BUCAL, CALAMBA CITY, LAGUNA"},
        {"CALAMBA STEEL FABRICATORS INC.", "NATIONAL HIGHWAY, BRGY. REAL, CALAMBA CITY"},
        {"BAYANIHAN GENERAL HOSPITAL", "KM. 54 NATIONAL HIGHWAY, BRGY. PARIAN, CALAMBA CITY"},
        {"D'ANGELO BAKESHOP AND CAFE", "12 MABINI ST., BRGY. SAN ANTONIO, SAN PABLO CITY"},
        {"TIMOG ELECTRONICS MANUFACTURING CORP.", "CARMELRAY PARK II, BRGY. PUNTA, CALAMBA CITY"},
        {"SAMPAGUITA GARMENTS INC.", "BRGY. PULO, CABUYAO CITY, LAGUNA"},
        {"LUZON LOGISTICS AND FREIGHT SERVICES", "SOUTH LUZON EXPRESSWAY, SANTA ROSA CITY"},
        {"MAKILING SPRINGS RESORT", "BRGY. PANSOL, CALAMBA CITY, LAGUNA"},
        {"ALING NENA'S CATERING SERVICES", "78 DEL PILAR ST., BRGY. HALANG, CALAMBA CITY"},
        {"BANAHAW MOTORS CORPORATION", "MAHARLIKA HIGHWAY, BRGY. SAN ISIDRO, SAN PABLO CITY"},
        {"TAAL VISTA BUILDERS INC.", "J.P. LAUREL HIGHWAY, TANAUAN CITY, BATANGAS"},
        {"PACIFIC ISLES BPO SOLUTIONS INC.", "EASTWOOD AVE., BAGUMBAYAN, QUEZON CITY"},
        {"KALAYAAN SECURITY AGENCY", "23 BONIFACIO AVE., BRGY. MAYAPA, CALAMBA CITY"},
        {"SAN PABLO COCONUT PRODUCTS", "BRGY. SAN GABRIEL, SAN PABLO CITY, LAGUNA"},
        {"MAHARLIKA TRANSPORT COOPERATIVE", "CROSSING, BRGY. PARIAN, CALAMBA CITY"},
        {"SILANGAN RURAL BANK INC.", "QUEZON BLVD., BRGY. POBLACION, LOS BAÑOS"},
        {"O'HARA & SONS HARDWARE", "5 LUNA ST., BRGY. BANLIC, CALAMBA CITY"},
        {"TALA PRINTING PRESS", "ACACIA ST., BRGY. LECHERIA, CALAMBA CITY"},
        {"DEPARTMENT OF EDUCATION - DIVISION OF CALAMBA", "BRGY. REAL, CALAMBA CITY"},
        {"CITY GOVERNMENT OF CALAMBA", "CITY HALL, BRGY. REAL, CALAMBA CITY"},
        {"PROVINCIAL ENGINEERING OFFICE OF LAGUNA", "CAPITOL, SANTA CRUZ, LAGUNA"},
        {"REGIONAL TRIAL COURT BRANCH 34", "HALL OF JUSTICE, CALAMBA CITY"},
    };
    // Employer numbers are kept unique among themselves only; they are not checked against the
    // PINs.
    std::set<QString> used;
    for (const E& e : kEmployers) {
        Employer em{uniqueDigits(rng, 12, used), e.name, e.address};
        ctx.employers.push_back(em);
        ctx.db.Execute(
            "INSERT INTO MEDICARE.tbMedEmployer (EmployerNum, Name, Address) "
            "VALUES (?, ?, ?)",
            {em.pen, escapeQuote(em.name), escapeQuote(em.address)});
    }
}

// Makes doctors 1001 to 1040 with tax and accreditation numbers in mixed forms, so that readers of
// the table meet each of them. The drawn sex only chooses the first name and is not stored.
void fillDoctors(Context& ctx, Rng& rng) {
    for (int i = 0; i < 40; ++i) {
        Doctor d;
        d.doctorId = QString::number(1001 + i);
        const bool male = rng.chance(55);
        d.lastName = rng.pick(kSurnames);
        d.firstName = male ? rng.pick(kMaleNames) : rng.pick(kFemaleNames);
        d.middleName = otherSurname(rng, d.lastName);
        const QString tin = rng.digits(9);
        // The same twelve digits come either dashed, as 123-456-789-000, or plain, as
        // 123456789000.
        d.taxNumber = rng.chance(80)
                          ? QString("%1-%2-%3-000").arg(tin.left(3), tin.mid(3, 3), tin.mid(6, 3))
                          : tin + "000";
        d.birthday = rng.dateBetween(QDate(1955, 1, 1), QDate(1990, 12, 31));
        d.active = i < 36;  // the last four have left the hospital
        QVariant pan;       // NULL: not accredited
        if (rng.chance(85)) {
            const QString n = QString::number(rng.range(1, 9)) + rng.digits(11);
            // The dashes split twelve digits into 4, 7 and 1: 123456789012 becomes 1234-5678901-2.
            d.philHealthNum =
                rng.chance(70) ? QString("%1-%2-%3").arg(n.left(4), n.mid(4, 7), n.mid(11)) : n;
            pan = d.philHealthNum;
        } else if (rng.chance(50)) {
            pan = QString("");  // an empty number: not accredited either
        }
        // For a doctor without accreditation the Context holds an empty number, whether the row
        // has NULL or an empty string.
        ctx.doctors.push_back(d);
        ctx.db.Execute(
            "INSERT INTO BUILD_FILE.tbCoDoctor (DoctorID, LastName, FirstName, "
            "MiddleName, TaxNumber, PhilHealthNum, Birthday, Status) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
            {d.doctorId, d.lastName, d.firstName, d.middleName, d.taxNumber, pan,
             dateValue(d.birthday), d.active ? "A" : "I"});
    }
}

namespace {

// Returns the person's index, which stays valid as the list grows. A reference into the list may
// not survive the next call.
int addPerson(Context& ctx, Person p) {
    ctx.people.push_back(std::move(p));
    return int(ctx.people.size()) - 1;
}

// Half of those aged 60 or over are senior citizens. The rest share the other seven types by a
// roll of 0 to 99 against rising limits: a roll of 60 is past 55 and below 70, so the member is
// individually paying. The result refers into ctx.memberTypes, which must be filled before.
const MemberType& memberTypeFor(Context& ctx, Rng& rng, int age) {
    if (age >= 60 && rng.chance(50)) return ctx.memberTypes[7];
    const int r = rng.range(0, 99);
    if (r < 42) return ctx.memberTypes[0];
    if (r < 55) return ctx.memberTypes[1];
    if (r < 70) return ctx.memberTypes[2];
    if (r < 78) return ctx.memberTypes[3];
    if (r < 93) return ctx.memberTypes[4];
    if (r < 97) return ctx.memberTypes[5];
    return ctx.memberTypes[6];
}

void insertMember(Context& ctx, const Member& m) {
    const Person& p = ctx.people[size_t(m.person)];
    // The member table keeps the suffix after the first name.
    QString first = escapeQuote(p.firstName);
    // The blank is added only together with a suffix, giving "JOSE JR." but plain "JUAN".
    if (!p.suffix.isEmpty()) first += " " + p.suffix;
    ctx.db.Execute(
        "INSERT INTO MEDICARE.tbMedMember (MemberNumber, FirstName, MiddleName, LastName, "
        "MemberType, HouseStreet, Barangay, ZipCode, Region, BirthDate, Sex, EmployerNum) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {m.memberNumber, first, escapeQuote(p.middleName), escapeQuote(p.lastName), m.memberType,
         escapeQuote(p.address.houseStreet), escapeQuote(p.address.barangay),
         p.address.place.zipCode, p.address.place.region, dateValue(p.birthDate), p.sex,
         m.employerNum.isEmpty() ? QVariant() : QVariant(m.employerNum)});
}

// Writes the patient's row from the person record, so the PIN has to be set there before the call.
// With a suffix the last name reads "O`NEIL JR."; without one, "SANTOS " with its closing blank.
void insertPatient(Context& ctx, const Patient& pt) {
    const Person& p = ctx.people[size_t(pt.person)];
    // The patient master keeps the suffix after the last name and one blank, always written.
    const QString last = escapeQuote(p.lastName) + " " + p.suffix;
    // The age is text and is taken on kReference, not on the day of admission. It is NULL when the
    // birth date is unknown.
    const QVariant age = p.birthDate.isValid()
                             ? QVariant(QString::number(ageOn(p.birthDate, kReference)))
                             : QVariant();
    ctx.db.Execute(
        "INSERT INTO PATIENT_DATA.tbmaster (HospNum, LastName, FirstName, MiddleName, "
        "BirthDate, Sex, Age, HouseStreet, Barangay, ZipCode, Own_PHICMemberNumber) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {pt.hospNum, last, escapeQuote(p.firstName), escapeQuote(p.middleName),
         dateValue(p.birthDate), p.sex, age, p.address.houseStreet, p.address.barangay,
         p.address.place.zipCode, p.pin});
}

}  // namespace

// Each family is drawn around its member: spouse, up to three children and perhaps a parent go
// into ctx.people, then dice decide which of them are patients. Everyone drawn stays in
// ctx.people, patient or not. The uncovered patients follow at the end.
void fillFamilies(Context& ctx, Rng& rng) {
    const int kFamilies = 160;
    const int kUncovered = 30;
    // The eleventh patient is the first with five digits, 10000.
    int nextHospNum = 9990;  // crosses into five digits: numbers compare as numbers, not text

    // A dependant admitted here has a PIN of their own, as the insurer gives every dependant
    // one; drawn from a generator of its own so that the rest of the sample stays as it was.
    Rng dependantPins("dependant-pins");
    // A negative member means no cover, and an empty relationship means the member in person. Only
    // a covered dependant without a PIN gets one here, and it is written to the person record
    // first because insertPatient reads it from there.
    auto addPatient = [&](int person, int member, const QString& relationship) {
        Person& who = ctx.people[size_t(person)];
        if (member >= 0 && !relationship.isEmpty() && who.pin.isEmpty())
            who.pin = newPin(ctx, dependantPins);
        Patient pt;
        pt.hospNum = QString::number(nextHospNum++);
        pt.person = person;
        pt.member = member;
        pt.relationship = relationship;
        ctx.patients.push_back(pt);
        insertPatient(ctx, pt);
    };

    for (int f = 0; f < kFamilies; ++f) {
        // The head of the family is the PhilHealth member.
        Person head;
        head.sex = rng.chance(60) ? "M" : "F";
        head.lastName = rng.pick(kSurnames);
        head.firstName = head.sex == "M" ? rng.pick(kMaleNames) : rng.pick(kFemaleNames);
        head.middleName = otherSurname(rng, head.lastName);
        if (head.sex == "M" && rng.chance(8))
            head.suffix = rng.pick<QString>({"JR.", "SR.", "III", "II"});
        head.birthDate = birthDateForAge(rng, 24, 68);
        head.address = randomAddress(rng);
        // The fixed values replace the drawn ones only after all the draws, so the generator moves
        // on as it does for other families. Birth date and address stay as drawn.
        if (f == 0) {  // a family the edge cases can rely on
            head.sex = "M";
            head.lastName = "O'NEIL";
            head.firstName = "JOSE";
            head.middleName = "DELA CRUZ";
            head.suffix = "JR.";
        }
        const int headAge = ageOn(head.birthDate, kReference);

        Member m;
        m.memberNumber = newPin(ctx, rng);
        // The member number is the head's own PIN. It must be set before addPerson below, which
        // stores a copy of head.
        head.pin = m.memberNumber;
        const MemberType& type = memberTypeFor(ctx, rng, headAge);
        m.memberType = type.code;
        if (type.employed) {
            // Government members work for the government employers at the end of the list.
            const int n = int(ctx.employers.size());
            m.employerNum = type.code == "2" ? ctx.employers[size_t(rng.range(n - 4, n - 1))].pen
                                             : ctx.employers[size_t(rng.range(0, n - 5))].pen;
        }
        m.person = addPerson(ctx, head);
        ctx.members.push_back(m);
        const int member = int(ctx.members.size()) - 1;
        insertMember(ctx, m);

        struct Dependant {
            int person;
            QString relationship;
            int chance;  // of being a patient here
        };
        std::vector<Dependant> family;
        family.push_back({m.person, "", 55});

        // Spouse: a married woman keeps her maiden name as her middle name.
        int mother = head.sex == "F" ? m.person : -1;
        const bool father = head.sex == "M";
        if (rng.chance(70)) {
            Person s;
            s.sex = head.sex == "M" ? "F" : "M";
            s.lastName = head.lastName;
            s.firstName = s.sex == "M" ? rng.pick(kMaleNames) : rng.pick(kFemaleNames);
            s.middleName = otherSurname(rng, head.lastName, head.middleName);
            // Within six years of the head but not under 20: a head of 24 with a draw of -6 gives
            // 18, raised to 20. Passing the same age twice to birthDateForAge still leaves the
            // birthday free within that year.
            const int age = std::clamp(headAge + rng.range(-6, 6), 20, 75);
            s.birthDate = birthDateForAge(rng, age, age);
            s.address = head.address;
            if (rng.chance(40)) s.pin = newPin(ctx, rng);
            const int sp = addPerson(ctx, s);
            if (s.sex == "F") mother = sp;
            family.push_back({sp, "S", 50});
        }

        // Children: their middle name is the mother's maiden name.
        const int children = rng.range(0, 3);
        for (int c = 0; c < children && headAge >= 20; ++c) {
            Person k;
            k.sex = rng.chance(50) ? "M" : "F";
            k.lastName = head.lastName;
            // Fetched anew for each child, because addPerson at the end of the loop may move the
            // list.
            const Person& h = ctx.people[size_t(m.person)];
            // Only a first child who is a boy can take his father's name. The son of a father
            // without a suffix becomes JR. and the son of a JR. becomes III; fathers with another
            // suffix do not pass the name on.
            if (k.sex == "M" && father && h.suffix.isEmpty() && c == 0 && rng.chance(30)) {
                k.firstName = h.firstName;
                k.suffix = "JR.";
            } else if (k.sex == "M" && father && h.suffix == "JR." && c == 0 && rng.chance(40)) {
                k.firstName = h.firstName;
                k.suffix = "III";
            } else {
                k.firstName = k.sex == "M" ? rng.pick(kMaleNames) : rng.pick(kFemaleNames);
            }
            // Without a known mother the middle name is any surname other than the family's.
            k.middleName = mother >= 0 ? ctx.people[size_t(mother)].middleName
                                       : otherSurname(rng, head.lastName);
            // Keeps the child at least 19 years younger in completed years: a head of 24 has
            // children aged 0 to 5, and from a head of 49 on the limit is 30.
            k.birthDate = birthDateForAge(rng, 0, std::min(headAge - 19, 30));
            k.address = head.address;
            if (ageOn(k.birthDate, kReference) >= 21 && rng.chance(30)) k.pin = newPin(ctx, rng);
            family.push_back({addPerson(ctx, k), "C", 45});
        }

        // A parent of the member, living with the family.
        if (headAge <= 60 && rng.chance(15)) {
            Person p;
            p.sex = rng.chance(50) ? "M" : "F";
            // A man shares his parent's surname, while a woman's maiden name is her middle name.
            p.lastName = head.sex == "M" ? head.lastName : head.middleName;
            p.firstName = p.sex == "M" ? rng.pick(kMaleNames) : rng.pick(kFemaleNames);
            p.middleName = otherSurname(rng, p.lastName);
            const int age = std::min(headAge + rng.range(22, 35), 95);
            p.birthDate = birthDateForAge(rng, age, age);
            p.address = head.address;
            if (rng.chance(50)) p.pin = newPin(ctx, rng);
            family.push_back({addPerson(ctx, p), "P", 70});
        }

        bool any = false;
        for (const Dependant& d : family) {
            // In the first family only the member becomes a patient, without a roll, so that
            // person is always the first patient, with hospital number 9990.
            if (f == 0 ? d.relationship == "" : rng.chance(d.chance)) {
                addPatient(d.person, member, d.relationship);
                any = true;
            }
        }
        // When every roll failed, the person added last becomes the patient, so each family has at
        // least one.
        if (!any) addPatient(family.back().person, member, family.back().relationship);
    }

    // Patients without PhilHealth cover; two came in with no known birth date.
    for (int i = 0; i < kUncovered; ++i) {
        Person p;
        p.sex = rng.chance(50) ? "M" : "F";
        p.lastName = rng.pick(kSurnames);
        p.firstName = p.sex == "M" ? rng.pick(kMaleNames) : rng.pick(kFemaleNames);
        p.middleName = otherSurname(rng, p.lastName);
        // True for all but i = 7 and i = 22, whose birth date stays invalid and is stored, like
        // the age, as NULL.
        if (i % 15 != 7) p.birthDate = birthDateForAge(rng, 1, 80);
        p.address = randomAddress(rng);
        addPatient(addPerson(ctx, p), -1, "");
    }
}

// Draws the visits of every patient first, then sorts them by time and only then numbers and
// inserts them, since the numbers must rise with the admission time.
void fillAdmissions(Context& ctx, Rng& rng) {
    std::vector<Admission> all;
    for (int i = 0; i < int(ctx.patients.size()); ++i) {
        const Patient& pt = ctx.patients[size_t(i)];
        const Person& person = ctx.people[size_t(pt.person)];
        // Most patients come once; some return, and a few have a series of out-patient visits
        // (dialysis, therapy).
        const bool series = rng.chance(6);
        // A series has 3 to 6 visits; other patients come twice in 30 of 100 cases and otherwise
        // once. Each visit draws its own date, so they are not in order here.
        const int visits = series ? rng.range(3, 6) : (rng.chance(30) ? 2 : 1);
        for (int v = 0; v < visits; ++v) {
            Admission a;
            a.hospNum = pt.hospNum;
            a.patient = i;
            a.outPatient = series || rng.chance(25);
            QDate day = rng.dateBetween(kFirstAdmission, kLastDay);
            if (person.birthDate.isValid() && day < person.birthDate) day = person.birthDate;
            a.admitted = QDateTime(day, QTime(rng.range(0, 23), rng.range(0, 59)));
            if (a.outPatient) {
                a.discharged = a.admitted.addSecs(60 * rng.range(45, 240));
            } else {
                const QDateTime out(day.addDays(rng.range(1, 10)),
                                    QTime(rng.range(8, 18), rng.range(0, 59)));
                // An admission on 25 June with a stay of 5 days ends on 30 June and is kept; with
                // 6 days it would end on 1 July, so discharged stays invalid and is stored as
                // NULL.
                if (out.date() <= kLastDay) a.discharged = out;  // else still admitted
            }
            all.push_back(a);
        }
    }
    // Admission numbers follow the admission time.
    std::stable_sort(all.begin(), all.end(), [](const Admission& x, const Admission& y) {
        return x.admitted < y.admitted;
    });
    int nextIn = 99800;  // both counters cross a digit boundary, as a long-running hospital's do
    int nextOut = 9950;
    for (Admission& a : all) {
        // The letter B marks an out-patient number and keeps the two series apart.
        a.idNum = a.outPatient ? QString::number(nextOut++) + "B" : QString::number(nextIn++);
        // A table name cannot be a bound parameter, so it is put into the text; it is one of these
        // two constants.
        const QString table = a.outPatient ? "tbOutPatient" : "tbpatient";
        ctx.db.Execute(QString("INSERT INTO PATIENT_DATA.%1 (HospNum, IdNum, AdmDate, DcrDate) "
                               "VALUES (?, ?, ?, ?)")
                           .arg(table),
                       {a.hospNum, a.idNum, dateValue(a.admitted), dateValue(a.discharged)});
        // Every admission has a row in these three tables, holding only its number; the history
        // row below is for in-patients alone.
        for (const char* companion : {"tbPatient2", "tbpatientInformant", "tbpatientGuarantor"})
            ctx.db.Execute(QString("INSERT INTO PATIENT_DATA.%1 (IdNum) VALUES (?)").arg(companion),
                           {a.idNum});
        if (!a.outPatient)
            ctx.db.Execute("INSERT INTO PATIENT_DATA.tbpatientHistory (IdNum) VALUES (?)",
                           {a.idNum});
        const Patient& pt = ctx.patients[size_t(a.patient)];
        // Only covered patients get a relationship row; for the member in person the relationship
        // is empty.
        if (pt.member >= 0)
            ctx.db.Execute(
                "INSERT INTO MEDICARE.tbMedRelationship (IDNum, MemberNumber, "
                "Relationship) VALUES (?, ?, ?)",
                {a.idNum, ctx.members[size_t(pt.member)].memberNumber, pt.relationship});
    }
    // Moved only after the loop, which still reads the list. Later steps find the admissions in
    // order of time.
    ctx.admissions = std::move(all);
}

void fillUsers(Context& ctx, Rng&) {
    struct U {
        const char* id;
        const char* last;
        const char* first;
        const char* middle;
    };
    // The first user carries the employee code that sampleUser logs in with, so the logged-in user
    // has a row here. The names are fixed, and the step draws nothing.
    static const U kUsers[] = {
        {kSampleEmployeeCode, "VILLANUEVA", "MARIA CRISTINA", "SANTOS"},
        {"10022", "DELA CRUZ", "JUAN", "REYES"},
        {"10035", "O'NEIL", "PRECIOUS", "GARCIA"},
        {"10041", "MACARAEG", "ROMMEL", "TAN"},
        {"10057", "SORIANO", "ANA MARIE", "LIM"},
    };
    for (const U& u : kUsers) {
        ctx.employeeIds << u.id;
        ctx.db.Execute(
            "INSERT INTO PASSWORD.tbPasswordMaster (EmployeeID, LastName, FirstName, "
            "MiddleName) VALUES (?, ?, ?, ?)",
            {u.id, u.last, u.first, u.middle});
    }
}

}  // namespace host::sample

namespace host {

void fillSampleData(platform::db::Connection& db) {
    // A transaction cannot attach a database, so every one is attached before it begins.
    for (const QString& name : db.Databases()) db.QuoteDatabase(name);
    sample::Context ctx(db);
    platform::db::Connection::Transaction tx(db);
    for (const sample::Step& step : sample::steps()) {
        // A fresh generator for each step means that more or fewer draws in one do not shift the
        // draws of the next. Renaming a step changes its seed and with it its data.
        sample::Rng rng(step.name);
        step.fill(ctx, rng);
    }
    // Reached only when every step has succeeded; an exception from a step leaves the function
    // before the commit.
    tx.commit();
}

}  // namespace host
