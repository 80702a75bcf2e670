#pragma once
#include <pugixml.hpp>
#include <string>

namespace game {

// The inner text of an XML element: all its text and CDATA below it, in document order.
class XmlInnerText {
 public:
  static std::string Of(pugi::xml_node node);
};

}  // namespace game
