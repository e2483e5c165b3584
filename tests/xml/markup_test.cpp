#include "support/expect.h"

namespace kwfp::test {
namespace {

std::string textOf(const std::string& xml) {
  CMarkup doc;
  doc.ParseDocument(xml);
  doc.FindNextElement("a");
  return doc.ReadElementText();
}

TEST(Markup, SearchesForwardAmongSiblingsOnly) {
  CMarkup doc;
  ASSERT_TRUE(doc.ParseDocument("<r><a>1</a><b><c>2</c><d>3</d></b><ab/><c>4</c></r>"));
  EXPECT_FALSE(doc.EnterElement());
  EXPECT_FALSE(doc.LeaveElement());
  ASSERT_TRUE(doc.FindNextElement("r") && doc.EnterElement() && doc.FindNextElement("b"));
  EXPECT_EQ(doc.ReadElementText(), "");
  EXPECT_FALSE(doc.FindNextElement("a"));
  EXPECT_FALSE(doc.FindNextElement("C"));

  ASSERT_TRUE(doc.EnterElement() && doc.FindNextElement("d") && doc.LeaveElement() && doc.EnterElement());
  EXPECT_EQ(doc.ReadElementText(), "3") << "entering again returns to the child that was left";

  CMarkup copy = doc;
  ASSERT_TRUE(doc.LeaveElement() && doc.FindNextElement("c"));
  EXPECT_EQ(doc.ReadElementText(), "4");
  EXPECT_EQ(copy.ReadElementText(), "3");
}

TEST(Markup, DecodesAndTrimsValues) {
  const std::pair<const char*, const char*> cases[] = {
      {"<a>  abc \t</a>", "abc"},
      {"<a/>", ""},
      {"<a>&lt;&amp;amp;&gt;&quot;&apos;&#65;&#x42;</a>", "<&amp;>\"'AB"},
      {"<a>&#21457;&#x7968;&times;&mdash;</a>", "发票×—"},
      {"<a>&nbsp;&euro;&#x1F600;&#xE000;&#0;&#99999999999999999999;</a>", "??????"},
      {"<a>a & b &unknown; &#; &#x; &amp</a>", "a & b &unknown; &#; &#x; &amp"},
      {"<a>1<!-- <b> -->2<?pi ?><![CDATA[<&amp;]]></a>", "12<&amp;"},
      {"<?xml version='1.0'?><!DOCTYPE a [<!ENTITY e SYSTEM 'file:///x>'><!-- ' -->]><a>&e;</a>", "&e;"},
  };
  for (const auto& [xml, text] : cases) EXPECT_EQ(textOf(xml), text) << xml;

  CMarkup doc;
  ASSERT_TRUE(doc.ParseDocument("<a xx='0' x = ' 1&gt;2> ' y=\"'\"/>") && doc.FindNextElement("a"));
  EXPECT_EQ(doc.ReadAttribute("x"), "1>2>");
  EXPECT_EQ(doc.ReadAttribute("y"), "'");
  EXPECT_EQ(doc.ReadAttribute("z"), "");
}

// A client's document may carry a namespace, and XML names take points, colons and hyphens after their first letter.
TEST(Markup, ReadsAndWritesNamesWithPointsColonsAndHyphens) {
  CMarkup doc;
  ASSERT_TRUE(doc.ParseDocument("<a.b xmlns:x='u' x-y=\"1\"><x:c>2</x:c><c-d e.f='3'/></a.b>"));
  ASSERT_TRUE(doc.FindNextElement("a.b"));
  EXPECT_EQ(doc.ReadAttribute("xmlns:x"), "u");
  EXPECT_EQ(doc.ReadAttribute("x-y"), "1");
  EXPECT_EQ(doc.ReadAttribute("x"), "");
  ASSERT_TRUE(doc.EnterElement());
  EXPECT_FALSE(doc.FindNextElement("c"));
  ASSERT_TRUE(doc.FindNextElement("x:c"));
  EXPECT_EQ(doc.ReadElementText(), "2");
  ASSERT_TRUE(doc.FindNextElement("c-d"));
  EXPECT_EQ(doc.ReadAttribute("e.f"), "3");

  CMarkup out;
  ASSERT_TRUE(out.AppendElement("a.b") && out.WriteAttribute("x:y", 1) && out.WriteAttribute("z-w.v", "2"));
  ASSERT_TRUE(out.EnterElement() && out.AppendElement("c-d.e:f", "t"));
  EXPECT_EQ(out.DocumentText(), "<a.b x:y=\"1\" z-w.v=\"2\">\r\n<c-d.e:f>t</c-d.e:f>\r\n</a.b>\r\n");
}

// What the writer writes, the parser reads back: each name that the writer takes serves as a tag and as an attribute.
TEST(Markup, WritesOnlyNames) {
  const std::pair<const char*, bool> cases[] = {
      {"a1", true},    {"_x", true},  {"x-y.z", true}, {":", true},  {"发票", true}, {"\x80", true},
      {"1bad", false}, {"-x", false}, {".x", false},   {"9", false}, {"", false},    {"a b", false},
  };
  for (const auto& [name, taken] : cases) {
    CMarkup doc;
    ASSERT_TRUE(doc.AppendElement("r", "t"));
    EXPECT_EQ(doc.AppendElement(name, "u") && doc.WriteAttribute(name, "v"), taken) << name;
    if (!taken) {
      EXPECT_FALSE(doc.WriteAttribute(name, "v")) << name;
      EXPECT_EQ(doc.DocumentText(), "<r>t</r>\r\n") << name;
      EXPECT_EQ(doc.ReadElementText(), "t") << "the cursor stays: " << name;
      continue;
    }
    const std::string tag = name;
    ASSERT_EQ(doc.DocumentText(), "<r>t</r>\r\n<" + tag + " " + tag + "=\"v\">u</" + tag + ">\r\n") << name;
    CMarkup read;
    ASSERT_TRUE(read.ParseDocument(doc.DocumentText()) && read.FindNextElement(name)) << name;
    EXPECT_EQ(read.ReadElementText() + read.ReadAttribute(name), "uv") << name;
  }
}

TEST(Markup, KeepsWhatCameBeforeAFault) {
  CMarkup doc;
  for (const char* xml :
       {"", "text", "<a>", "</a>", "<a></b>", "<a x=1/>", "<a x='1/>", "<a><!-- </a>", "<a>1 < 2</a>"}) {
    EXPECT_FALSE(doc.ParseDocument(xml)) << xml;
    EXPECT_EQ(doc.DocumentText(), xml);
  }
  EXPECT_FALSE(doc.ParseDocument(nullptr));
  EXPECT_EQ(textOf("<a>100</a><b"), "100");
  EXPECT_EQ(textOf("<a>10"), "") << "a value that was cut off must not pass for a whole one";
}

TEST(Markup, WritesOneElementToALine) {
  CMarkup doc;
  doc.AppendElement("group");
  doc.WriteAttribute("xh", 7);
  doc.WriteAttribute("q", "<\"'&");
  doc.WriteAttribute("xh", 1);
  EXPECT_EQ(doc.DocumentText(), "<group xh=\"1\" q=\"&lt;&quot;&apos;&amp;\"/>\r\n");
  doc.EnterElement();
  doc.AppendElement("fpdm", 123);
  doc.AppendElement("bz", "");
  doc.LeaveElement();
  doc.AppendElement("next", "发<&>\"");
  EXPECT_FALSE(doc.AppendElement("a><b"));
  EXPECT_EQ(doc.DocumentText(),
            "<group xh=\"1\" q=\"&lt;&quot;&apos;&amp;\">\r\n<fpdm>123</fpdm>\r\n<bz/>\r\n</group>\r\n"
            "<next>发&lt;&amp;&gt;\"</next>\r\n");
}

TEST(Markup, EditsAParsedDocumentInPlace) {
  CMarkup doc;
  doc.ParseDocument("<!-- kept --><r>\r\n<a k='v'/>\r\n<c/>\r\n</r>");
  ASSERT_TRUE(doc.FindNextElement("r") && doc.EnterElement());
  CMarkup atEnd = doc;
  ASSERT_TRUE(doc.FindNextElement("a") && doc.WriteAttribute("n", 1) && doc.AppendElement("b"));
  EXPECT_TRUE(doc.FindNextElement("c"));
  EXPECT_EQ(doc.DocumentText(), "<!-- kept --><r>\r\n<a k='v' n=\"1\"/>\r\n<b/>\r\n<c/>\r\n</r>");
  atEnd.AppendElement("d");
  EXPECT_TRUE(has(atEnd.DocumentText(), "<c/>\r\n<d/>\r\n</r>"));
}

// Copying or searching the whole start tag for each attribute would take hours and gigabytes here.
TEST(Markup, WritesManyAttributesToOneElement) {
  constexpr int kAttributes = 200'000;
  CMarkup doc;
  doc.AppendElement("r");
  doc.EnterElement();
  doc.AppendElement("a");
  std::string attributes;
  for (int i = 0; i < kAttributes; ++i) {
    const std::string name = "k" + std::to_string(i);
    ASSERT_TRUE(doc.WriteAttribute(name, i));
    attributes += " " + name + "=\"" + std::to_string(i) + "\"";
  }
  doc.WriteAttribute("k0", "<first>");
  doc.WriteAttribute("k1", "");
  doc.AppendElement("b", "t");
  const std::string head = "<r>\r\n<a k0=\"&lt;first&gt;\" k1=\"\"";
  attributes.replace(0, sizeof(" k0=\"0\" k1=\"1\"") - 1, head);
  EXPECT_EQ(doc.DocumentText(), attributes + "/>\r\n<b>t</b>\r\n</r>\r\n");

  ASSERT_TRUE(doc.ParseDocument("<r><a k='v' />\r\n<b/></r>") && doc.FindNextElement("r") && doc.EnterElement());
  ASSERT_TRUE(doc.FindNextElement("a") && doc.WriteAttribute("n", 1) && doc.WriteAttribute("k", "w"));
  ASSERT_TRUE(doc.WriteAttribute("m", 2) && doc.WriteAttribute("n", "3"));
  EXPECT_EQ(doc.DocumentText(), "<r><a k=\"w\" n=\"3\" m=\"2\" />\r\n<b/></r>");
  ASSERT_TRUE(doc.FindNextElement("b") && doc.WriteAttribute("y", 1) && doc.WriteAttribute("x", doc.DocumentText()));
  EXPECT_EQ(doc.ReadAttribute("x"), "<r><a k=\"w\" n=\"3\" m=\"2\" />\r\n<b y=\"1\"/></r>");
}

// Recursion would overflow the stack here, and quadratic work would never end.
TEST(Markup, WritesAndReadsAMillionNestedElements) {
  constexpr std::size_t kDepth = 1'000'000;
  CMarkup doc;
  for (std::size_t i = 0; i < kDepth; ++i) ASSERT_TRUE(doc.AppendElement("a") && doc.EnterElement());
  EXPECT_EQ(doc.DocumentText().size(), (kDepth - 1) * sizeof("<a>\r\n</a>\r") + 6);

  ASSERT_TRUE(doc.ParseDocument(doc.DocumentText()));
  std::size_t depth = 0;
  while (doc.FindNextElement("a") && doc.EnterElement()) ++depth;
  EXPECT_EQ(depth, kDepth);
}

}  // namespace
}  // namespace kwfp::test
