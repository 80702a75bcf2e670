#include "game/state/XmlInnerText.h"

namespace game {

namespace {
void Append(pugi::xml_node node, std::string& out) {
  for (pugi::xml_node child : node.children()) {
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
      out += child.value();
    else if (child.type() == pugi::node_element)
      Append(child, out);
  }
}
}  // namespace

std::string XmlInnerText::Of(pugi::xml_node node) {
  // Fields are almost always a single text node; skip the walk for them.
  pugi::xml_node first = node.first_child();
  if (first && !first.next_sibling() && (first.type() == pugi::node_pcdata || first.type() == pugi::node_cdata))
    return first.value();
  std::string out;
  Append(node, out);
  return out;
}

}  // namespace game
