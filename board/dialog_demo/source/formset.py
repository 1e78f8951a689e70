"""One button for each dialog that a driver can ask of the setup."""

from tools.form_compiler import *

GUID = "C41E7A90-5B3D-4F28-A6E1-08D92B7F53C6"
TITLE = "Dialog Demo"

FORMSET = Formset(GUID, TITLE, "Shows the dialogs that drivers can use.", stores=[], forms=[
    Form(1, TITLE, [
        Action("Ask a Question", callback="Message", help="Opens a message box."),
        Action("Show Progress", callback="Progress", help="Opens a progress popup."),
        Action("Ask for a Name", callback="Edit", help="Opens the edit box."),
        Action("Offer a Menu", callback="Menu", help="Opens a list to choose from."),
        Action("Send This Form", callback="Send", help="Calls SendForm, which setup refuses."),
    ]),
], extra_texts=(
    Runtime("Title", TITLE),
    Runtime("Question", "Is this box easy to read?"),
    Runtime("MenuHelp", "Choose a drink."),
    Runtime("Tea", "Tea"),
    Runtime("Coffee", "Coffee"),
    Runtime("Water", "Water"),
))
